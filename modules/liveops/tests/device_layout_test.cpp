/*
 * Loads a small layout from JSON and checks how its components resize one box for the device, the
 * orientation and the safe area. The fixture writes the asset and registers the component types,
 * Build instantiates it, and the tests then turn the device, apply a setting directly or swap the
 * safe area detector. Values left by one step are the starting point of the next, so the order of
 * steps within a test matters.
 */
#include "modules/liveops/ui/components/device_layout.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/assets.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/register_types.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/liveops/register_types.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

// A screen whose top `inset` pixels are taken.
class InsetSafeArea : public ISafeAreaDetector {
 public:
  explicit InsetSafeArea(float inset) : _inset(inset) {}
  Rect SafeArea(bool /*force*/) override {
    // Only the height shrinks while the origin stays at 0, which puts the missing strip at the
    // top. The screen size is read at each call, so the rectangle follows a change of device.
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()) - _inset};
  }

 private:
  float _inset;
};

// A phone entry for each orientation behind one for tablets, so that the order of the entries counts too.
class DeviceLayoutTest : public RenderTest {
 protected:
  DeviceLayoutTest() {
    // Both registrations come before any load, since the layout refers to its components by type
    // name.
    RegisterUiTypes();
    RegisterLiveOpsTypes();
    const std::filesystem::path folder = Folder() / "content";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the folder is added to the assets.
    std::ofstream(folder / "layout.json") << R"({
      "components": {"Canvas": {}},
      "children": [
        {"name": "Full", "components": {"RectTransform": {"anchor": "stretch"}}},
        {"name": "Box", "components": {"RectTransform": {"size": [10, 20], "position": [1, 2]},
           "LayoutElement": {}, "LayoutElementTopSafeArea": {"fullScreen": "#Full"},
           "LiveOpsDeviceDependedRectTransform": {"settings": [
             {"DeviceType": "Tablet", "Width": {"Control": true, "Value": 500}},
             {"DeviceType": ["Phone", "PhoneX"], "ScreenOrientations": "Portrait",
              "Width": {"Control": true, "Value": 100}, "AnchoredY": {"Control": true, "Value": 40}},
             {"DeviceType": ["Phone", "PhoneX"], "ScreenOrientations": "Landscape",
              "Height": {"Control": true, "Value": 60}, "AnchoredX": {"Control": true, "Value": -30}}]},
           "LiveOpsDeviceDependedLayoutElement": {"settings": [
             {"Orientation": "Portrait", "IsTablet": true, "Setting": {"preferredWidth": 700}},
             {"Orientation": "Everything", "Setting": {"preferredWidth": 250, "flexibleHeight": 1}},
             {"Orientation": "Landscape", "IsTablet": true, "Setting": {"preferredHeight": 90}}]}}}
      ]})";
    Assets::AddFolder(folder);
    // Set anew for each test because it is installed through a static call and a test may replace
    // it.
    ScreenUtils::SetSafeAreaDetector(std::make_shared<InsetSafeArea>(0));
  }

  // May be called again to get a fresh copy, for instance after the detector has changed; Box then
  // points into the new copy.
  void Build() {
    _root = Instantiate(Assets::Load<SceneObject>("layout"));
    Box = _root->FindDescendant("Box")->GetComponent<RectTransform>();
  }

  Ref<RectTransform> Box;

  Ref<SceneObject> _root;
};

TEST_F(DeviceLayoutTest, TheRectangleTakesTheEntryOfTheDeviceAndFollowsItsTurns) {
  Build();
  // Checked before any frame has run, so the entry is already applied during Build. The portrait
  // entry sets width 100 and y 40; height 20 and x 1 are the layout's own.
  EXPECT_EQ(Box->Size(), Vector2(100, 20));
  EXPECT_EQ(Box->AnchoredPosition(), Vector2(1, 40));

  UseDevice({.Width = 2340, .Height = 1080, .Density = 2.625F, .Dpi = 420});
  RunFrames(2);
  EXPECT_EQ(Box->Size(), Vector2(100, 60));
  EXPECT_EQ(Box->AnchoredPosition(), Vector2(-30, 40)) << "what an entry leaves alone stays";

  // Turning back does not restore the first rectangle. The portrait entry sets width and y again,
  // but height 60 and x -30 remain from landscape because no portrait value replaces them.
  UseDevice(ScreenMetrics::Phone());
  RunFrames(2);
  EXPECT_EQ(Box->Size(), Vector2(100, 60));
  EXPECT_EQ(Box->AnchoredPosition(), Vector2(-30, 40));
  EXPECT_EQ(LiveOpsDeviceDependedRectTransform::GetOrientation(), MirelScreenOrientation::Portrait);
}

TEST_F(DeviceLayoutTest, TheLayoutElementTakesTheFirstEntryOfTheOrientationAndKind) {
  Build();
  const Ref<LiveOpsDeviceDependedLayoutElement> layout =
      Box->GetComponent<LiveOpsDeviceDependedLayoutElement>();
  const Ref<LayoutElement> element = Box->GetComponent<LayoutElement>();
  // The first entry is for portrait tablets and is passed over; the second fits each orientation
  // and gives width 250.
  layout->Apply(MirelScreenOrientation::Landscape, /*isTablet=*/false);
  EXPECT_EQ(element->PreferredWidth(), 250);
  EXPECT_EQ(element->FlexibleHeight(), 1);
  EXPECT_EQ(element->PreferredHeight(), -1) << "unset values go back to the layout";
  EXPECT_EQ(Box->Width(), 250);
  EXPECT_EQ(Box->Height(), 20) << "-1 resizes nothing";

  // The "Everything" entry stands before the landscape tablet one and still is not taken: an entry
  // without IsTablet is for devices that are not tablets.
  layout->Apply(MirelScreenOrientation::Landscape, /*isTablet=*/true);
  EXPECT_EQ(element->PreferredHeight(), 90);
  EXPECT_EQ(element->PreferredWidth(), -1);
  // The width is still 250 from the earlier call, as the new preferred width of -1 leaves the
  // rectangle alone.
  EXPECT_EQ(Box->Size(), Vector2(250, 90));
}

TEST_F(DeviceLayoutTest, TheTopInsetIsHeldInCanvasUnitsAndIsNothingWithoutANotch) {
  Build();
  RunFrames(1);
  // Zero and not the -1 of an unset value: a height is written even when there is no inset.
  EXPECT_EQ(Box->GetComponent<LayoutElement>()->PreferredHeight(), 0);
  EXPECT_EQ(Box->GetComponent<LayoutElement>()->MinHeight(), 0);

  // 234 of the phone's 2340 pixels are a tenth of the screen. "Full" is stretched over the canvas,
  // so a tenth of its height is the same inset in canvas units.
  ScreenUtils::SetSafeAreaDetector(std::make_shared<InsetSafeArea>(234));
  Build();
  RunFrames(1);
  const float full = _root->FindDescendant("Full")->GetComponent<RectTransform>()->Height();
  EXPECT_FLOAT_EQ(Box->GetComponent<LayoutElement>()->PreferredHeight(), full * 0.1F);
  EXPECT_FLOAT_EQ(Box->GetComponent<LayoutElement>()->MinHeight(), full * 0.1F);
}

}  // namespace
}  // namespace plumbay
