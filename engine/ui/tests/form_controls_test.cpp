/*
 * Drives a toggle, a text field and a dropdown with taps, typed text, edit keys and direct calls,
 * and checks both their state and what their listeners hear. Each fixture builds its control from
 * a JSON template in its constructor, keeps a reference to it and appends the events it raises to
 * a vector. Tests compare the whole vector, so a missing, repeated or misplaced event fails just
 * as a wrong state does.
 */
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/tests/ui_test.h"

namespace plumbay {
namespace {

// The centre of the 1080 by 2340 screen, where the controls lie; Corner falls outside them.
constexpr Vector2 Middle{540, 1170};
constexpr Vector2 Corner{10, 10};

class ToggleTest : public UiTest {
 protected:
  ToggleTest() {
    Build(R"({"name": "switch", "components": {"RectTransform": {"size": 200}, "Image": {},
                                               "Toggle": {"onGraphic": "#Knob"}}, "children": [
      {"name": "Knob", "components": {"RectTransform": {"size": 50}, "Image": {"color": "#ff0000", "raycast": false}}}]})");
    _toggle = Get<Toggle>("switch");
    _toggle->ValueChanged.Add(_root.Get(), [this](bool isOn) { _heard.push_back(isOn); });
  }

  Ref<Toggle> _toggle;
  std::vector<bool> _heard;
};

TEST_F(ToggleTest, AClickFlipsItAndItsGraphicShowsTheState) {
  RunFrames();
  EXPECT_THAT(PixelAt(Middle), testing::Not(IsColor("#ff0000")));
  Tap(Middle);
  // The pixel is read only after some time has passed, so a knob that fades in or out has
  // finished.
  RunFor(0.5);
  EXPECT_TRUE(_toggle->IsOn());
  EXPECT_THAT(PixelAt(Middle), IsColor("#ff0000"));
  Tap(Middle);
  RunFor(0.5);
  EXPECT_THAT(PixelAt(Middle), testing::Not(IsColor("#ff0000")));
  EXPECT_THAT(_heard, testing::ElementsAre(true, false));
}

// The second SetIsOn(true) changes nothing and the tap meets a toggle that is not interactable, so
// the three attempts leave a single true in the list.
TEST_F(ToggleTest, CodeRaisesTheEventOnlyOnAChangeAndAnInertToggleStays) {
  _toggle->SetIsOn(true);
  _toggle->SetIsOn(true);
  EXPECT_THAT(PixelAt(Middle), IsColor("#ff0000"));
  _toggle->SetInteractable(false);
  Tap(Middle);
  EXPECT_TRUE(_toggle->IsOn());
  EXPECT_THAT(_heard, testing::ElementsAre(true));
}

// A field of five characters at most, with a hint, and a caret inside its text.
class TextInputTest : public UiTest {
 protected:
  TextInputTest() {
    Build(R"({"name": "field", "components": {"RectTransform": {"size": [600, 100]}, "Image": {},
        "TextInput": {"textComponent": "#Value", "placeholder": "#Hint", "caret": "#Caret", "characterLimit": 5}},
      "children": [
        {"name": "Value", "components": {"RectTransform": {"anchor": "stretch"},
                                         "Text": {"color": "#000000", "align": "Left", "raycast": false}},
         "children": [{"name": "Caret", "components": {"RectTransform": {"size": [4, 60]},
                                                        "Image": {"color": "#000000", "raycast": false}}}]},
        {"name": "Hint", "components": {"RectTransform": {"anchor": "stretch"}, "Text": {"text": "Year"}}}]})");
    _field = Get<TextInput>("field");
    _field->ValueChanged.Add(_root.Get(), [this](const std::string& text) { _changes.push_back(text); });
    _field->EditEnded.Add(_root.Get(), [this](const std::string& text) { _ends.push_back(text); });
  }

  // Frames run after the post, so the field has handled the text before the next line of a test
  // reads it.
  static void Type(const std::string& text) {
    Input::PostText(text);
    RunFrames();
  }
  static void Press(EditKey key) {
    Input::PostEditKey(key);
    RunFrames();
  }
  bool IsShown(std::string_view name) const { return _root->FindDescendant(name)->IsActiveInHierarchy(); }

  Ref<TextInput> _field;
  std::vector<std::string> _changes, _ends;
};

// The limit counts characters, not bytes: "2ж02" has room for one more, so of "67" only the 6 is
// taken, although "2ж026" is six bytes in UTF-8. Each post raises one change however many
// characters it holds, which is why "2ж0" first appears on the way back. Enter ends the editing
// and reports the text once; the 9 typed later changes nothing.
TEST_F(TextInputTest, TypingReachesItOnlyWhileItIsEdited) {
  Type("1");
  EXPECT_EQ(_field->GetText(), "");
  Tap(Middle);
  EXPECT_TRUE(_field->IsEditing());
  EXPECT_TRUE(IsShown("Caret"));
  Type("2");
  // Kept as a number because the caret moves on; the three characters typed next must carry it
  // more than 30 units to the right.
  const float caretAfterOne = BoundsOf("Caret").x;
  Type("ж0\n2");  // The line break is dropped.
  EXPECT_GT(BoundsOf("Caret").x, caretAfterOne + 30);
  Type("67");  // Beyond the limit.
  EXPECT_EQ(_field->GetText(), "2ж026");
  EXPECT_FALSE(IsShown("Hint"));
  Press(EditKey::Backspace);
  Press(EditKey::Backspace);
  Press(EditKey::Backspace);
  EXPECT_EQ(_field->GetText(), "2ж");
  Press(EditKey::Enter);
  EXPECT_FALSE(_field->IsEditing() || IsShown("Caret"));
  Type("9");
  EXPECT_THAT(_changes, testing::ElementsAre("2", "2ж02", "2ж026", "2ж02", "2ж0", "2ж"));
  EXPECT_THAT(_ends, testing::ElementsAre("2ж"));
}

// Ending an edit is reported even when nothing was typed, here with an empty text. The limit binds
// code as well: "2026-12" is cut to its first five characters, "2026-". Emptying the text brings
// the hint back.
TEST_F(TextInputTest, APressElsewhereEndsEditingAndCodeMaySetTheText) {
  Tap(Middle);
  Tap(Corner);
  EXPECT_FALSE(_field->IsEditing());
  EXPECT_THAT(_ends, testing::ElementsAre(""));
  _field->SetText("2026-12");
  EXPECT_EQ(_field->GetText(), "2026-");
  Type("1");
  EXPECT_EQ(_field->GetText(), "2026-");
  _field->SetText("");
  EXPECT_TRUE(IsShown("Hint"));
}

// Options drop down below the button, over a canvas of their own.
class DropdownTest : public UiTest {
 protected:
  // The list hangs from the button's bottom edge by its own top edge, as its pivot is at the top.
  // Both the list and its item start inactive: the item is a pattern, and the rows shown are named
  // by index and option, such as "1: Event".
  DropdownTest() {
    Build(R"({"name": "choice", "components": {"RectTransform": {"size": [400, 100]}, "Image": {},
        "Dropdown": {"caption": "#Caption", "list": "#List", "item": "#Item", "options": ["Daily", "Event"]}},
      "children": [
        {"name": "Caption", "components": {"RectTransform": {"anchor": "stretch"}, "Text": {"raycast": false}}},
        {"name": "List", "active": false, "components": {
           "RectTransform": {"anchor": "bottom-stretch", "pivot": [0.5, 1], "size": [0, 300]},
           "Canvas": {"overrideSorting": true, "sortingOrder": 10}, "GraphicRaycaster": {}, "Image": {},
           "VerticalLayoutGroup": {}},
         "children": [
           {"name": "Item", "active": false, "components": {"LayoutElement": {"preferredHeight": 100}, "Image": {},
                                                            "Toggle": {"onGraphic": "#Tick"}},
            "children": [{"name": "Tick", "components": {"RectTransform": {"size": 20}, "Image": {}}},
                         {"name": "Label", "components": {"Text": {"raycast": false}}}]}]}]})");
    _choice = Get<Dropdown>("choice");
    _choice->ValueChanged.Add(_root.Get(), [this](int value) { _heard.push_back(value); });
  }

  std::string Caption() const { return Get<Text>("Caption")->GetText(); }
  Vector2 CentreOf(std::string_view name) const { return BoundsOf(name).Center(); }

  Ref<Dropdown> _choice;
  std::vector<int> _heard;
};

TEST_F(DropdownTest, ItListsItsOptionsAndTakesTheOneTapped) {
  RunFrames();
  EXPECT_EQ(Caption(), "Daily");
  Tap(Middle);
  ASSERT_TRUE(_choice->IsShown());
  EXPECT_EQ(_root->FindDescendant("1: Event")->GetComponentInChildren<Text>()->GetText(), "Event");
  EXPECT_TRUE(Get<Toggle>("0: Daily")->IsOn());
  EXPECT_FALSE(Get<Toggle>("1: Event")->IsOn());
  // The row's place is asked for while the list is open, so the tap does not depend on how the
  // rows are stacked.
  Tap(CentreOf("1: Event"));
  EXPECT_FALSE(_choice->IsShown());
  EXPECT_EQ(_choice->Value(), 1);
  EXPECT_EQ(Caption(), "Event");

  Tap(Middle);
  Tap(Corner);  // Outside: closes, and chooses nothing.
  EXPECT_FALSE(_choice->IsShown());
  // The list counts as closed at once, but its rows are looked for only after frames have run.
  RunFrames();
  EXPECT_FALSE(_root->FindDescendant("0: Daily"));
  EXPECT_THAT(_heard, testing::ElementsAre(1));
}

// Values are clamped to the options: with three of them 7 becomes 2 and -1 becomes 0. ClearOptions
// also takes the value from 1 to 0, yet raises no event, so the listener hears only the three
// SetValue calls.
TEST_F(DropdownTest, OptionsAreReplacedAndTheValueKeptWithinThem) {
  _choice->SetValue(1);
  _choice->ClearOptions();
  EXPECT_EQ(_choice->Value(), 0);
  EXPECT_EQ(Caption(), "");
  _choice->AddOptions({"None", "Map", "Postcard"});
  _choice->SetValue(7);
  EXPECT_EQ(_choice->Value(), 2);
  EXPECT_EQ(Caption(), "Postcard");
  _choice->SetValue(-1);
  EXPECT_THAT(_heard, testing::ElementsAre(1, 2, 0));
}

}  // namespace
}  // namespace plumbay
