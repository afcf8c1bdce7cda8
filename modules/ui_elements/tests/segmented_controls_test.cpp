/*
 * Builds the two kinds of segmented control under the window root and checks their highlight,
 * separators and labels. A tap does not select by itself: it reaches the callback given to Init,
 * which calls SelectControl. The helpers turn the look of a control into short strings, so that
 * one comparison covers all its segments.
 */
#include "modules/ui_elements/segmented_control/segmented_controls.h"

#include "modules/ui_elements/segmented_control/segmented_controls_v2.h"
#include "modules/ui_elements/tests/windows_test.h"

namespace plumbay {
namespace {

class SegmentedControlsTest : public WindowsTest {
 protected:
  SegmentedControlsTest() {
    StartWindows("ui/ready_made_windows");
    _windows->Owner().AddComponent<Image>();
  }

  template <class T>
  Ref<T> Make(const std::string& name) {
    return Instantiate(Assets::Load<T>("ui/segmented/" + name), &_windows->Owner());
  }
  SceneObject& Part(std::string_view name) const { return *_windows->Owner().FindDescendant(name); }
  Rect SegmentBounds(int index) const { return ScreenSpace::BoundsOf(RectOf(Part("Items").Child(index))); }
  void TapSegment(int index) const {
    Tap(SegmentBounds(index).Center());
    Settle();
  }

  // From the left: '|' for one that is seen, '.' for one faded out.
  std::string Separators() const {
    std::string look;
    // Separators whose objects are inactive are left out, so the string's length is the number in
    // use.
    for (const Ref<Image>& line : Part("Separators").GetComponentsInChildren<Image>()) {
      look += line->Alpha() > 0 ? '|' : '.';
    }
    return look;
  }

  // Its title, starred if selected, and its badge.
  std::string Label(int index) const {
    std::string label;
    for (const Ref<Text>& text : Part("Items").Child(index).GetComponentsInChildren<Text>()) {
      // A segment titled Month with a badge of 12 reads "*Month12" when selected and "Month12"
      // otherwise.
      label += (text->Owner().Name() == "Selected" ? "*" : "") + text->GetText();
    }
    return label;
  }

  void ExpectHighlightOn(int index) const {
    EXPECT_NEAR(BoundsOf("Highlight").x, SegmentBounds(index).x, 0.1);
    EXPECT_NEAR(BoundsOf("Highlight").width, SegmentBounds(index).width, 0.1);
  }
};

TEST_F(SegmentedControlsTest, TheFirstKindFollowsClicksAndCounts) {
  const auto control = Make<SegmentedControls>("controls");
  // The second Init replaces these contents, so "Old" must not turn up among the labels.
  control->Init({{{"Old", 9}}});
  control->Init(
      {{{"Day", 0}, {"Week", 1}, {"Month", 12}}, [&](int index) { control->SelectControl(index, true); }});
  control->SelectControl(1, false);
  // The separators on both sides of the selected segment fade: with the middle one of three
  // selected, that is both of them.
  EXPECT_EQ(Separators(), "..");
  ExpectHighlightOn(1);

  TapSegment(2);
  Screenshot("segmented");
  EXPECT_EQ(Separators(), "|.");
  ExpectHighlightOn(2);
  control->SetControlsItemCount(1, 0);
  // Index 3 lies past the three segments and must change nothing.
  control->SetControlsItemCount(3, 5);
  EXPECT_EQ(Label(0) + Label(1) + Label(2), "DayWeek*Month12");

  control->SetControlsItemState(0, false);
  // Two segments are left with one separator, which touches the selected Month and is faded.
  EXPECT_EQ(Separators(), ".");
}

TEST_F(SegmentedControlsTest, TheSecondKindHearsClicksOnlyWhileSubscribed) {
  const auto control = Make<SegmentedControlsV2>("controls_v2");
  control->Init({{{"All"}, {"Cups", "3"}, {"Medals"}, {"Events", "New"}},
                 [&](int index) { control->SelectControl(index, true); },
                 1});
  // Not subscribed yet, so this tap is lost and segment 1 stays selected.
  TapSegment(3);
  Screenshot("segmented_v2");
  EXPECT_EQ(Separators(), "..|");
  control->Subscribe();
  TapSegment(3);
  EXPECT_EQ(Separators(), "||.");
  control->SetControlBadge(1, std::nullopt);
  EXPECT_EQ(Label(1) + Label(3), "Cups*EventsNew");

  control->Rectangle().SetWidth(300);
  // After the new width, the last segment must end with the row and the highlight must have moved
  // along.
  control->OnRotate();
  EXPECT_NEAR(SegmentBounds(3).Max().x, BoundsOf("Row").Max().x, 0.1);
  ExpectHighlightOn(3);
}

TEST_F(SegmentedControlsTest, TheSecondKindReusesItsObjectsAndGivesTwoSegmentsNoSeparator) {
  const auto control = Make<SegmentedControlsV2>("controls_v2");
  // One control is built three times, with the first segment selected. Two segments get no
  // separator at all, and five get four, the first of them faded.
  const std::pair<int, std::string> builds[] = {{4, ".||"}, {2, ""}, {5, ".|||"}};
  for (const auto& [count, separators] : builds) {
    control->Init({std::vector(count, SegmentedControlsSetupItemV2{"A"})});
    EXPECT_EQ(Separators(), separators);
    EXPECT_EQ(std::ssize(Part("Items").GetComponentsInChildren<Segment>()), count);
    ExpectHighlightOn(0);
  }
  // Five children are as many as the largest build needed; the smaller ones reused some of them
  // and left the others inactive.
  EXPECT_EQ(Part("Items").ChildCount(), 5);
}

}  // namespace
}  // namespace plumbay
