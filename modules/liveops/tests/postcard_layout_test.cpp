#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/assets.h"
#include "engine/ui/register_types.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/liveops/register_types.h"
#include "modules/liveops/ui/postcard/postcard_screen.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

struct FixedKind : IDeviceTypeDetector {
  explicit FixedKind(TypeOfMobileDevice kind) : Kind(kind) {}
  TypeOfMobileDevice GetDeviceType(float /*aspect*/) const override { return Kind; }
  TypeOfMobileDevice Kind;
};

struct Case {
  const char* Name;
  ScreenMetrics Device;
  TypeOfMobileDevice Kind;
  float CardSize;
  Vector2 Timer, Cards, Paginator, Button;  // Anchored places; the timer and button stay put on phones.
};

// The screen's bands as the postcard screen's template has them: the configurator moves them.
class PostcardLayoutTest : public RenderTest {
 protected:
  PostcardLayoutTest() {
    RegisterUiTypes();
    RegisterLiveOpsTypes();
    const std::filesystem::path folder = Folder() / "content";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "layout.json") << R"({
      "components": {"Canvas": {}},
      "children": [
        {"name": "Root", "components": {"RectTransform": {"anchor": "stretch"},
           "LiveOpsPostcardScreenDynamicConfigurator": {"root": "#Root", "timerRoot": "#Root/Timer",
             "cardsRoot": "#Root/Cards", "paginatorRoot": "#Root/Dots", "buttonRoot": "#Root/Button"}},
         "children": [
           {"name": "Timer", "components": {"RectTransform": {"anchor": "top", "position": [0, -70]}}},
           {"name": "Cards", "components": {"RectTransform": {"anchor": "top-stretch"}}},
           {"name": "Dots", "components": {"RectTransform": {"anchor": "bottom"}}},
           {"name": "Button", "components": {"RectTransform": {"anchor": "bottom", "pivot": [0.5, 0], "size": [280, 60], "position": [0, 28]}}}]}]})";
    Assets::AddFolder(folder);
  }
  ~PostcardLayoutTest() override { ScreenUtils::SetDeviceTypeDetector(nullptr); }
};

// Pixels are canvas units here.
TEST_F(PostcardLayoutTest, TheBandsShareTheHeightLeftByTheirWeights) {
  constexpr ScreenMetrics Tablet{.Width = 768, .Height = 1024, .Density = 1, .Dpi = 132};
  const Case cases[] = {
      // 812 - 541 leaves 271, of which the middle takes 24: a unit of 247 / 2.5.
      {"phone",
       {.Width = 375, .Height = 812, .Density = 1, .Dpi = 163},
       TypeOfMobileDevice::Phone,
       335,
       {0, -70},
       {0, -234.8F},
       {0, 198.2F},
       {0, 28}},
      // Too short for a card as wide as the screen with the preview of its top row above it and the dots and
      // the button below: it gives up 83, stands as high as the preview lets it, 200 down, and the dots stand
      // on the button's top.
      {"short phone",
       {.Width = 375, .Height = 560, .Density = 1, .Dpi = 163},
       TypeOfMobileDevice::Phone,
       252,
       {0, -70},
       {0, -200},
       {0, 88},
       {0, 28}},
      // Half the height a side; 1024 - 774 leaves a unit of 62.5.
      {"tablet", Tablet, TypeOfMobileDevice::Tablet, 512, {0, -68}, {0, -214.5F}, {0, 237.5F}, {0, 125}},
      // Longer than any tablet: laid out as one of 16:9, 1365.3 high, whose 420.7 left make a unit of 105.2.
      {"tall tablet",
       {.Width = 768, .Height = 2400, .Density = 1, .Dpi = 132},
       TypeOfMobileDevice::Tablet,
       682.67F,
       {0, -68},
       {0, -257.17F},
       {0, 365.5F},
       {0, 210.33F}},
      // On its side, 55 %: 768 - 652.4 leaves a unit of 28.9.
      {"tablet on its side",
       Tablet.Rotated(),
       TypeOfMobileDevice::Tablet,
       422.4F,
       {0, -60},
       {0, -172.9F},
       {0, 136.7F},
       {0, 57.8F}},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.Name);
    UseDevice(item.Device);
    ScreenUtils::SetDeviceTypeDetector(std::make_shared<FixedKind>(item.Kind));
    const Ref<SceneObject> root = Instantiate(Assets::Load<SceneObject>("layout"));
    RunFrames(1);
    const auto place = [&](const char* name) {
      return root->Find(std::string("Root/") + name)->GetComponent<RectTransform>()->AnchoredPosition();
    };
    LiveOpsPostcardScreenDynamicConfigurator& layout =
        *root->Find("Root")->GetComponent<LiveOpsPostcardScreenDynamicConfigurator>();
    layout.Configure();
    EXPECT_NEAR(layout.CardSize(), item.CardSize, 0.01F);
    EXPECT_NEAR(root->Find("Root/Cards")->GetComponent<RectTransform>()->Height(), item.CardSize, 0.01F);
    for (const auto& [name, expected] :
         {std::pair("Timer", item.Timer), std::pair("Cards", item.Cards), std::pair("Dots", item.Paginator),
          std::pair("Button", item.Button)}) {
      EXPECT_NEAR(place(name).x, expected.x, 0.01F) << name;
      EXPECT_NEAR(place(name).y, expected.y, 0.01F) << name;
    }
    root->DestroyNow();
  }
}

}  // namespace
}  // namespace plumbay
