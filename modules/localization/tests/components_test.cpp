/*
 * Builds one window of localized texts and a logo under a mirrored parent, and checks how texts,
 * fonts, scales, alignments and line order follow the language. The constructor creates the whole
 * tree and runs the frames, so a test begins in English with its components set up. Tests then
 * switch the language through the shared controller and look objects up by name. Expected Arabic
 * comes from running ShapeArabicLine on the text of the same key, since the components hold shaped
 * text.
 */
#include "engine/base/strings.h"
#include "engine/text/arabic_shaper.h"
#include "engine/ui/canvas/canvas.h"
#include "modules/localization/components/localized_text_field.h"
#include "modules/localization/right_to_left/mirroring_components.h"
#include "modules/localization/right_to_left/text_ext.h"
#include "tests/localization_support/test_localization.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

class LocalizedComponentsTest : public RenderTest {
 protected:
  LocalizedComponentsTest() {
    window = SceneObject::Create("Window");
    window->AddComponent<Canvas>();
    window->AddComponent<CanvasScaler>();
    const Ref<SceneObject> mirror = SceneObject::Create("Mirror", window);
    // The texts and the logo hang under this object, so one that also flips itself ends up
    // unreversed: -1 * -1 = 1.
    mirror->AddComponent<TransformArabicFixer>();

    const auto title = AddText<LocalizedTextField>("Title", 200);
    title->Key = "settings_title";
    title->SetFontStyle(ProjectFontStyle::Title1Bold);
    const auto body = AddText<LocalizedTextField>("Body", 120);
    body->Key = "restart_popup_body";
    body->NeedFixLinesOrder = body->NeedFixLinesOrderDynamically = true;
    AddText<LocalizedPlainTextField, PlainText>("Plain", 40)->Key = "settings_help";
    AddText<TextArabicFixer>("Version", -40);
    AddText<LocalizedFont>("Score", -120);

    const Ref<SceneObject> logo = SceneObject::Create("Logo", mirror);
    // The logo stays inactive while its pivot, position and flag are set, so all three are in
    // place when it is activated. The flag can only be set after the component has been added.
    logo->SetActive(false);
    RectOf(*logo).SetPivot({0.2f, 0.5f});
    RectOf(*logo).SetAnchoredPosition({30, 10});
    logo->AddComponent<LocalizedRectTransform>()->NeedInversePosition = true;
    logo->SetActive(true);
    RunFrames();
  }

  template <class Localizer, class Kind = Text>
  Ref<Localizer> AddText(const std::string& name, float y) {
    const Ref<SceneObject> object = SceneObject::Create(name, window->Find("Mirror"));
    RectOf(*object).SetAnchors({});
    RectOf(*object).SetSizeDelta({300, 80});
    RectOf(*object).SetAnchoredY(y);
    // The text exists and is aligned left before the localizer joins it; the mirroring test relies
    // on that Left as the value to swap and restore.
    object->AddComponent<Kind>()->SetAlignment({HorizontalAlignment::Left});
    return object->AddComponent<Localizer>();
  }

  template <class T>
  Ref<T> Part(std::string_view name) const {
    return window->FindDescendant(name)->GetComponent<T>();
  }
  void Speak(std::string_view language) const { localization.Controller->SetLanguage(language); }
  std::string TextOf(std::string_view key) const { return localization.Controller->GetValueByKey(key); }

  // The lines of a text from the top down, put end to end the way its reader takes them, the first rightmost.
  static std::string ReadFromRight(const Text& text) {
    std::vector<std::string> lines;
    for (const TextLine& line : text.Lines()) lines.push_back(text.GetText().substr(line.Begin, line.Length));
    // If "a b c d" is laid out with "c d" above "a b", reversing the lines and joining them gives
    // "a b c d" again, which can be compared with the stored string.
    std::ranges::reverse(lines);
    return Join(lines, " ");
  }

  TestLocalization localization;
  Ref<SceneObject> window;
};

TEST_F(LocalizedComponentsTest, AFieldFollowsItsKeyItsStyleAndTheLanguage) {
  const Ref<Text> text = Part<Text>("Title");
  const Ref<LocalizedTextField> field = Part<LocalizedTextField>("Title");
  EXPECT_EQ(text->GetText(), "Settings");
  EXPECT_EQ(text->FontSize(), 28);
  EXPECT_EQ(text->GetFont()->Name(), "Inter-Bold");

  field->SetKeyProperty("common_button_done");
  EXPECT_EQ(text->GetText(), "Done");
  Speak("ru");
  EXPECT_EQ(text->GetText(), "Готово");
  // The field still holds its key, so an update replaces whatever was written straight into the
  // text.
  text->SetText("overwritten");
  localization.Controller->UpdateTextComponents();
  EXPECT_EQ(text->GetText(), "Готово");
  field->SetKeyProperty("no_such_key");
  EXPECT_EQ(text->GetText(), "");

  // With the flag off a new style changes the font alone: the size stays at the 28 that Title1Bold
  // gave.
  field->NeedUpdateFontStyleSettings = false;
  field->SetFontStyle(ProjectFontStyle::BodyItalic);
  EXPECT_EQ(text->GetFont()->Name(), "Inter-Italic");
  EXPECT_EQ(text->FontSize(), 28);
}

TEST_F(LocalizedComponentsTest, ArabicMirrorsFromTheSavedValuesAndEnglishRestoresThem) {
  const Ref<RectTransform> logo = Part<RectTransform>("Logo");
  const float latinSpacing = Part<Text>("Score")->LineSpacing();
  // Arabic comes twice because a repeated switch must not flip anything back: the scale stays at
  // -1 and the logo's pivot at 0.8.
  for (const bool arabic : {true, true, false}) {
    Speak(arabic ? "ar-EG" : "en");
    const float sign = arabic ? -1 : 1;
    for (const char* name : {"Mirror", "Title", "Logo", "Plain", "Version"}) {
      EXPECT_EQ(window->FindDescendant(name)->LocalScale().x, sign) << name;
    }
    for (const char* name : {"Title", "Plain", "Version"}) {
      EXPECT_EQ(Part<TextGraphic>(name)->GetAlignment().Horizontal,
                arabic ? HorizontalAlignment::Right : HorizontalAlignment::Left);
    }
    // The pivot is mirrored within the rectangle, 1 - 0.2 = 0.8. The position changes sign in x
    // only, and does so because the logo asks for NeedInversePosition.
    EXPECT_FLOAT_EQ(logo->Pivot().x, arabic ? 0.8f : 0.2f);
    EXPECT_EQ(logo->AnchoredPosition(), Vector2(30 * sign, 10));
    EXPECT_EQ(Part<PlainText>("Plain")->GetText(), ShapeArabicLine(TextOf("settings_help")));
    // LocalizedFont does not mirror, so this object keeps its own scale and shows the language by
    // its wider line spacing.
    EXPECT_EQ(window->FindDescendant("Score")->LocalScale().x, 1);
    EXPECT_EQ(Part<Text>("Score")->LineSpacing() > latinSpacing, arabic);
  }
  EXPECT_EQ(InvertHorizontalTextAnchor(Alignment::Left), Alignment::Right);
  EXPECT_EQ(InvertHorizontalTextAnchor(Alignment::BottomRight), Alignment::BottomLeft);
}

TEST_F(LocalizedComponentsTest, AHiddenObjectFlipsWhenShownUnlessTheLanguageWentBack) {
  const Ref<SceneObject> mirror = window->FindDescendant("Mirror");
  // Two switches while hidden cancel out, and one leaves a flip to be done on enabling. The pass
  // that goes back must come first, as it leaves the scale at the 1 that the next pass expects.
  for (const bool wentBack : {true, false}) {
    mirror->SetActive(false);
    Speak("ar");
    if (wentBack) Speak("en");
    EXPECT_EQ(mirror->LocalScale().x, 1);
    mirror->SetActive(true);
    EXPECT_EQ(mirror->LocalScale().x, wentBack ? 1 : -1);
  }
}

TEST_F(LocalizedComponentsTest, AWrappedArabicParagraphReadsInOrderAtEveryWidth) {
  const Ref<Text> body = Part<Text>("Body");
  // The Arabic arrives while the text has no width at all; the stored string must still be the
  // plain shaped one, with no line breaks written into it.
  body->Rectangle().SetWidth(0);
  Speak("ar");
  const std::string shaped = ShapeArabicLine(TextOf("restart_popup_body"));
  EXPECT_EQ(body->GetText(), shaped);

  // The widths go from three lines to one and then to two, so the order has to come out right at
  // each new width, whatever the last layout was.
  for (const auto& [width, lines] : {std::pair(100, 3), {1000, 1}, {180, 2}}) {
    body->Rectangle().SetWidth(width);
    EXPECT_EQ(std::ssize(body->Lines()), lines);
    EXPECT_EQ(ReadFromRight(*body), shaped);
  }
  Screenshot("arabic_window");
}

TEST_F(LocalizedComponentsTest, FixingLinesRewritesNothingAndLeavesOneLineAsItWas) {
  const Ref<Text> text = Part<Text>("Version");
  text->SetText("one");
  // This leaves room for "one" and for the equally short "two", so the call with "two" finds a
  // single line and puts "one" back.
  text->Rectangle().SetWidth(text->PreferredWidth() + 5);
  text->SetOverflow(TextOverflow::Truncate);
  EXPECT_FALSE(TextExt::FixArabicLines(*text, false, "one two"));
  EXPECT_FALSE(TextExt::FixArabicLines(*text, true, "two"));
  EXPECT_EQ(text->GetText(), "one");

  EXPECT_TRUE(TextExt::FixArabicLines(*text, true, "one two six\nten one"));
  // Without a text of its own to try, the call measures what the component already holds, which is
  // the two-line text kept by the call before.
  EXPECT_TRUE(TextExt::FixArabicLines(*text, true));
  EXPECT_EQ(text->GetText(), "one two six\nten one");
  EXPECT_EQ(text->Overflow(), TextOverflow::Truncate);
}

// A screen sets its text before its layout gives the text its width: the lines must read in order at the
// width that comes later, with a coloured line after them still in its place and colour.
TEST_F(LocalizedComponentsTest, ArabicSetByCodeReadsInOrderAtTheWidthItGetsLater) {
  const Ref<Text> text = Part<Text>("Version");
  Speak("ar");
  const std::string lead = ShapeArabicLine(TextOf("restart_popup_body"));
  const std::string count = ShapeArabicLine(TextOf("common_button_continue_game"));
  // At this width only the written line break splits the text; the wrapping of the first paragraph
  // comes with the narrower width below.
  text->Rectangle().SetWidth(2000);
  text->SetText("<alpha=#FF>" + lead + "\n<color=#2E86ED>" + count + "</color>");
  TextExt::FixArabicLines(*text, true);

  text->Rectangle().SetWidth(120);
  ASSERT_GT(text->Lines().size(), 2u);
  EXPECT_EQ(text->GetText().substr(text->Lines().back().Begin, text->Lines().back().Length),
            "<color=#2E86ED>" + count + "</color>");
  std::vector<std::string> leadLines;
  // The last line is the coloured one, checked above. Putting each remaining line in front of the
  // earlier ones rebuilds the stored paragraph, whose opening tag belongs to its lowest line.
  for (const TextLine& line : std::span(text->Lines()).first(text->Lines().size() - 1)) {
    leadLines.insert(leadLines.begin(), text->GetText().substr(line.Begin, line.Length));
  }
  EXPECT_EQ(Join(leadLines, " "), "<alpha=#FF>" + lead);
}

}  // namespace
}  // namespace plumbay
