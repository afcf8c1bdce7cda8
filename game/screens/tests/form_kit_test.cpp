/*
 * Builds a form from the kit's templates and works it as a player would, with taps, typed text and
 * a scroll. The fixture writes the form's JSON to the test's own folder, loads it as an asset and
 * fills its list in code. The single test goes through the controls in one sitting, and its order
 * matters: the later checks rely on the scroll offset and the open dropdown that earlier steps
 * leave behind.
 */
#include <fmt/format.h>

#include <fstream>

#include "engine/assets/assets.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/layout_element.h"
#include "game/screens/register_types.h"
#include "tests/popup_support/popup_test.h"

namespace plumbay {
namespace {

// A card of the kit's form controls: two fields, a choice, a box to tick and a list with its bar.
constexpr std::string_view Form = R"({"components": {"RectTransform": {"size": [360, 560]}}, "children": [
  {"name": "Card", "template": "ui/kit/card", "components": {"RectTransform": {"anchor": "stretch"}}},
  {"name": "Id", "template": "ui/kit/text_input", "components": {
     "RectTransform": {"anchor": "top-stretch", "size": [0, 48], "insets": [24, 24, 24, 0]}},
   "overrides": {"Hint": {"components": {"Text": {"text": "0000"}}}}},
  {"name": "Year", "template": "ui/kit/text_input", "components": {
     "RectTransform": {"anchor": "top-stretch", "size": [0, 48], "insets": [24, 88, 24, 0]}},
   "overrides": {"Hint": {"components": {"Text": {"text": "2026"}}}}},
  {"name": "Postcard", "template": "ui/kit/checkbox", "components": {
     "RectTransform": {"anchor": "top-left", "position": [34, -162]}}},
  {"name": "PostcardLabel", "template": "ui/kit/value", "components": {
     "RectTransform": {"anchor": "top-stretch", "size": [0, 28], "insets": [74, 162, 24, 0]},
     "Text": {"text": "Postcard", "align": "Left"}}},
  {"name": "Kind", "template": "ui/kit/dropdown", "components": {
     "RectTransform": {"anchor": "top-stretch", "size": [0, 48], "insets": [24, 210, 24, 0]},
     "Dropdown": {"options": ["Regular", "Event", "Postcard"]}}},
  {"name": "List", "components": {
     "RectTransform": {"anchor": "stretch", "insets": [24, 274, 24, 24]},
     "Image": {"color": "#EEF5FD", "radius": 12}, "RectMask": {},
     "ScrollView": {"content": "#Rows", "verticalScrollbar": "#Bar"}},
   "children": [
     {"name": "Rows", "components": {
        "RectTransform": {"anchor": "top-stretch"},
        "VerticalLayoutGroup": {"padding": [16, 8, 20, 8], "expandWidth": true},
        "ContentSizeFitter": {"height": "Preferred"}}},
     {"name": "Bar", "template": "ui/kit/scrollbar"}]}]})";

class FormKitTest : public PopupTest {
 protected:
  FormKitTest() {
    RegisterGameScreensTypes();
    StartWindows("ui/ready_made_windows");
    const std::filesystem::path folder = Folder() / "content";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // folder is added and read.
    std::ofstream(folder / "form.json") << Form;
    Assets::AddFolder(folder);
    _form = Instantiate(Assets::Load<SceneObject>("form"), &_windows->Owner());
    const Ref<SceneObject> rows = _form->FindDescendant("Rows");
    // Twelve rows of 36 come to 432 before padding, while the list is 560 - 274 - 24 = 262 high,
    // so there is something to scroll.
    for (int row = 1; row <= 12; ++row) {
      const Ref<SceneObject> line = Instantiate(Assets::Load<SceneObject>("ui/kit/value"), rows);
      line->SetName(fmt::format("Row {}", row));
      line->GetComponent<Text>()->SetText(fmt::format("Award {}", row));
      line->GetComponent<Text>()->SetAlignment({HorizontalAlignment::Left, VerticalAlignment::Middle});
      // The content fitter sizes Rows by preferred height, so each line has to state its own.
      line->AddComponent<LayoutElement>()->SetPreferredHeight(36);
    }
    Settle();
  }

  template <class T>
  Ref<T> Get(std::string_view name) const {
    return _form->FindDescendant(name)->GetComponent<T>();
  }

  Ref<SceneObject> _form;
};

TEST_F(FormKitTest, TheKitsFormControlsWorkTogether) {
  TapOn("Id");
  Input::PostText("17");
  // The first field gets Enter, the second is simply left for the checkbox; either way the text
  // has to stay.
  Input::PostEditKey(EditKey::Enter);
  TapOn("Year");
  Input::PostText("2026");
  TapOn("Postcard");
  Scroll(BoundsOf("List").Center(), {0, -2});
  // Read before the dropdown opens, to be compared again once an option over the list has been
  // tapped.
  const float scrolled = Get<RectTransform>("Rows")->AnchoredPosition().y;
  TapOn("Kind");
  Settle();
  Screenshot("controls");
  EXPECT_EQ(Get<TextInput>("Id")->GetText(), "17");
  EXPECT_EQ(Get<TextInput>("Year")->GetText(), "2026");
  EXPECT_TRUE(Get<Toggle>("Postcard")->IsOn());
  // Two units of scroll move the rows by 96, well within the 170 or more by which they overrun the
  // list, so the end does not cut it short.
  EXPECT_FLOAT_EQ(scrolled, 96);
  EXPECT_LT(Get<Scrollbar>("Bar")->Value(), 1);

  // The options lie over the list, and take the tap.
  const Rect option = BoundsOf("2: Postcard");
  // Without this overlap the tap below would not show whether the option or the list behind it
  // takes the touch.
  ASSERT_TRUE(BoundsOf("List").Contains(option.Center()));
  Tap(option.Center());
  EXPECT_FALSE(Get<Dropdown>("Kind")->IsShown());
  // Postcard is the third option, and indices start at 0.
  EXPECT_EQ(Get<Dropdown>("Kind")->Value(), 2);
  EXPECT_EQ(Get<RectTransform>("Rows")->AnchoredPosition().y, scrolled);
  TapOn("Year");
  Screenshot("controls_editing");
  EXPECT_TRUE(Get<TextInput>("Year")->IsEditing());
}

}  // namespace
}  // namespace plumbay
