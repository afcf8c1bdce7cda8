#include "engine/text/layout/text_layout.h"

#include <gmock/gmock.h>
#include <unicode/brkiter.h>

#include <map>
#include <ranges>
#include <set>

#include "engine/text/arabic_shaper.h"
#include "engine/text/tests/shipped_faces.h"

namespace plumbay {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test {
 protected:
  ShapedText Shape(std::string_view text) const {
    return ShapeText(text, faces, style.RichText, style.CharacterSpacing / 100);
  }
  float WidthOf(std::string_view text) const { return MeasureText(Shape(text), style).x; }
  TextLayout LayOut(std::string_view text, float width, float height = 1000) const {
    return LayOutText(Shape(text), style, {0, 0, width, height});
  }
  std::vector<std::string> LinesOf(const std::string& text, float width, float height = 1000) const {
    std::vector<std::string> lines;
    for (const TextLine& line : LayOut(text, width, height).Lines)
      lines.push_back(text.substr(line.Begin, line.Length));
    return lines;
  }

  FontStack faces{ShippedFace("Inter-Regular.otf"), ShippedFace("NotoSansArabic-Regular.ttf")};
  TextStyle style{.FontSize = 20};
};

TEST_F(TextLayoutTest, KernsSpacesAndFallsBack) {
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);

  const TextLayout mixed = LayOut("aЖ\uFE8F", 100);
  ASSERT_EQ(mixed.Glyphs.size(), 3u);
  EXPECT_EQ(mixed.Glyphs[1].Face, faces[0].get());
  EXPECT_EQ(mixed.Glyphs[2].Face, faces[1].get());
  EXPECT_NE(mixed.Glyphs[2].Glyph, 0u);

  const float tight = WidthOf("abcd");
  style.CharacterSpacing = 10;
  EXPECT_NEAR(WidthOf("abcd"), tight + 8, 0.01);
}

// Runs are shaped one after another in the same buffer: none may carry anything over to the next.
TEST_F(TextLayoutTest, ARunMeasuresAloneWhateverWasShapedBefore) {
  const std::vector<float> alone = faces[0]->Advances(U"AV 1,234");
  faces[0]->Advances(U"A much longer run of letters, which the buffer grows to hold");
  faces[1]->Advances(U"\uFE8F\uFE90");
  EXPECT_EQ(faces[0]->Advances(U"AV 1,234"), alone);
  EXPECT_EQ(faces[0]->Advances(U""), std::vector<float>());
}

TEST_F(TextLayoutTest, WrapsAtWordsAndSplitsOnlyThoseThatNoLineHolds) {
  const float width = WidthOf("one two");
  EXPECT_THAT(LinesOf("one two one  two", width), ElementsAre("one two", "one", "two"));
  EXPECT_THAT(LinesOf("one\n\n two \n", width), ElementsAre("one", "", " two", ""));
  EXPECT_THAT(LinesOf("one-two-one", width + 8), ElementsAre("one-", "two-one"));
  EXPECT_THAT(LinesOf("ооооо", WidthOf("оо")), ElementsAre("оо", "оо", "о"));
  EXPECT_THAT(LinesOf("one two <color=red>one</color>", width),
              ElementsAre("one two", "<color=red>one</color>"));
  EXPECT_THAT(LinesOf("", width), ElementsAre());
  style.WordWrap = false;
  EXPECT_THAT(LinesOf("one two one\ntwo", width), ElementsAre("one two one", "two"));
}

// Paragraphs of ASCII letters, digits and spaces find their words without the line-break rules' iterator.
TEST_F(TextLayoutTest, PlainWordsStartWhereTheLineBreakRulesAllowABreak) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::BreakIterator> rules(
      icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
  ASSERT_TRUE(U_SUCCESS(status));
  for (const std::string text : {"Level 2", "70", "a  b ", "ab12 cd3 4x", "You Opponent"}) {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    rules->setText(unicode);
    std::vector<size_t> allowed;
    for (int32_t at = rules->next(); at != icu::BreakIterator::DONE; at = rules->next()) {
      if (at < unicode.length()) allowed.push_back(static_cast<size_t>(at));
    }
    const ShapedText shaped = Shape(text);
    std::vector<size_t> starts;
    for (const CharacterRange& word : shaped.Paragraphs.at(0).Words) starts.push_back(word.Begin);
    starts.erase(starts.begin());
    EXPECT_EQ(starts, allowed) << text;
  }
}

// Arabic stands in display order, its first word rightmost: its lines are filled from there and stacked in
// the order they are read, so a sentence reads on at any width, its coloured words too, and a cut keeps its
// start.
TEST_F(TextLayoutTest, StacksArabicLinesInReadingOrderWithTheirColours) {
  const std::string firstTwoWords = ShapeArabicLine("باب، بيت!");
  const std::string lastWord = ShapeArabicLine("تاب");
  const float width = WidthOf(firstTwoWords) + 5;
  EXPECT_THAT(LinesOf(ShapeArabicLine("باب، بيت! تاب"), width), ElementsAre(firstTwoWords, lastWord));

  const std::string styled = "<color=red>" + lastWord + "</color> " + firstTwoWords;
  EXPECT_THAT(LinesOf(styled, width), ElementsAre(firstTwoWords, "<color=red>" + lastWord + "</color>"));
  const TextLayout layout = LayOut(styled, width);
  ASSERT_EQ(layout.Lines.size(), 2u);
  EXPECT_TRUE(layout.Lines[0].StartsParagraph);
  EXPECT_FALSE(layout.Lines[1].StartsParagraph);
  const float firstBaseline = layout.Glyphs.front().Origin.y;
  for (const PlacedGlyph& glyph : layout.Glyphs) {
    EXPECT_EQ(glyph.Tint.Rgb.has_value(), glyph.Origin.y < firstBaseline) << "colour on the wrong line";
  }

  style.Overflow = TextOverflow::Truncate;
  EXPECT_THAT(LinesOf(styled, width, style.FontSize * 1.5f), ElementsAre(firstTwoWords));
}

// A run of left-to-right text in Arabic, such as an address, a name or a long number, is read from its own
// left end: wrapped, its beginning stands on the higher line, left of the Arabic read before it, and the
// Arabic around it still reads from the right, line after line. Two runs that the text marks apart are read
// one after the other, though only a blank parts them.
TEST_F(TextLayoutTest, ALeftToRightRunInArabicWrapsInReadingOrder) {
  using Ink = std::pair<const FontFace*, GlyphId>;
  // Each line's glyphs from the top down, each from left to right.
  const auto rows = [](const TextLayout& layout) {
    std::map<float, std::vector<std::pair<float, Ink>>, std::greater<>> byBaseline;
    for (const PlacedGlyph& glyph : layout.Glyphs)
      byBaseline[glyph.Origin.y].emplace_back(glyph.Origin.x, Ink{glyph.Face, glyph.Glyph});
    std::vector<std::vector<Ink>> result;
    for (auto& [baseline, row] : byBaseline) {
      std::ranges::sort(row, {}, &std::pair<float, Ink>::first);
      result.emplace_back();
      for (const auto& [x, ink] : row) result.back().push_back(ink);
    }
    return result;
  };
  // The glyphs among `kept` in the order they are read, the lines from the top down, each from its left
  // end or, for Arabic, its right; and the line of each.
  const auto read = [](const std::vector<std::vector<Ink>>& lines, const std::set<Ink>& kept,
                       bool fromRight) {
    std::vector<std::pair<Ink, size_t>> glyphs;
    for (size_t line = 0; line < lines.size(); ++line) {
      const size_t first = glyphs.size();
      for (const Ink& ink : lines[line]) {
        if (kept.contains(ink)) glyphs.emplace_back(ink, line);
      }
      if (fromRight) std::reverse(glyphs.begin() + static_cast<std::ptrdiff_t>(first), glyphs.end());
    }
    return glyphs;
  };
  const auto inksOf = [](const std::vector<std::pair<Ink, size_t>>& glyphs) {
    std::vector<Ink> inks;
    for (const auto& [ink, line] : glyphs) inks.push_back(ink);
    return inks;
  };
  struct Case {
    std::string Logical;
    std::vector<std::string> Runs;  // In reading order, with no glyph in common.
  };
  const Case cases[] = {
      // As a card gives a path: no blank in it breaks, nor the rules after its slashes.
      {"أدخل هذا العنوان في متصفح "
       "\u2066/\u2060usr/\u2060share/\u2060plumbay\u00A0games/\u2060help.html\u2069",
       {"/usr/share/plumbay games/help.html"}},
      // Marked to break after its slashes, where a line too short for it may end.
      {"أدخل هذا العنوان في متصفح "
       "\u2066/\u200Busr/\u200Bshare/\u200Bplumbay\u00A0games/\u200Bhelp.html\u2069",
       {"/usr/share/plumbay games/help.html"}},
      {"افتح \u2066https://plumbay.example/help/rules\u2069 في متصفح",
       {"https://plumbay.example/help/rules"}},
      {"لا يمكن الكتابة في المجلد \u2066/tmp/a-long-folder-name/save\u2069 (\u2066NO\u00A0ROOM\u2069). العب",
       {"/tmp/a-long-folder-name/save", "NO ROOM"}},
      {"شغل Plumbay sample servers الآن", {"Plumbay sample servers"}},
      {"رقم اللاعب 12345678901234567890", {"12345678901234567890"}},
  };
  for (const Case& example : cases) {
    const std::string shown = ShapeArabicLine(example.Logical);
    const std::vector<std::vector<Ink>> oneLine = rows(LayOut(shown, 10000));
    ASSERT_EQ(oneLine.size(), 1u);
    std::set<Ink> arabic;
    for (const Ink& ink : oneLine[0]) {
      if (ink.first == faces[1].get()) arabic.insert(ink);
    }
    bool splitsARun = false;
    for (const float width : {90.0f, 150.0f, 230.0f}) {
      const std::vector<std::vector<Ink>> lines = rows(LayOut(shown, width));
      const std::string where = example.Logical + " at " + std::to_string(width);
      EXPECT_EQ(inksOf(read(lines, arabic, true)), inksOf(read(oneLine, arabic, true))) << where;
      size_t lineOfTheLastRun = 0;
      for (const std::string& run : example.Runs) {
        const std::vector<Ink> alone = rows(LayOut(run, 10000)).at(0);
        const auto glyphs = read(lines, {alone.begin(), alone.end()}, false);
        ASSERT_EQ(inksOf(glyphs), alone) << where;
        EXPECT_LE(lineOfTheLastRun, glyphs.front().second) << where;
        lineOfTheLastRun = glyphs.back().second;
        splitsARun |= glyphs.front().second != glyphs.back().second;
      }
      // A line shows its characters in the order that the whole text would show them on one line.
      for (const std::vector<Ink>& line : lines) {
        auto after = oneLine[0].begin();
        for (const Ink& ink : line) {
          const auto found = std::find(after, oneLine[0].end(), ink);
          ASSERT_NE(found, oneLine[0].end()) << where;
          after = found + 1;
        }
      }
    }
    EXPECT_TRUE(splitsARun) << example.Logical;
  }
}

TEST_F(TextLayoutTest, ARectangleOfThePreferredSizeHoldsTheText) {
  style.Margins = {3, 4, 5, 6};
  style.LineSpacing = 50;
  style.Overflow = TextOverflow::Truncate;
  const ShapedText text = Shape("one two one two");
  const float width = WidthOf("one two");
  const float height = MeasureText(text, style, width).y;

  const TextLayout layout = LayOutText(text, style, {0, 0, width, height});
  ASSERT_EQ(layout.Lines.size(), 2u);
  EXPECT_NEAR(height, 2 * layout.Lines[0].Height + 10 + 10, 0.01);
  EXPECT_NEAR(layout.Bounds.x, 3, 0.01);
  EXPECT_NEAR(layout.Bounds.y, 6, 0.01);
  EXPECT_EQ(LayOutText(text, style, {0, 0, width, height - 1}).Lines.size(), 1u);
}

TEST_F(TextLayoutTest, AlignsInTheRectangle) {
  using H = HorizontalAlignment;
  using V = VerticalAlignment;
  const Vector2 size = MeasureText(Shape("H"), style);
  const float descent = faces[0]->Metrics().Descent * 20;
  const float capital = faces[0]->Metrics().CapHeight * 20;
  const std::pair<TextAlignment, Vector2> cases[] = {
      {{H::Left, V::Top}, {0, 60 - size.y + descent}},
      {{H::Center, V::Middle}, {50 - size.x / 2, 30 - size.y / 2 + descent}},
      {{H::Right, V::Bottom}, {100 - size.x, descent}},
      {{H::Justified, V::Baseline}, {0, 30}},
      {{H::Geometry, V::Midline}, {50 - size.x / 2, 30 - capital / 2}},
      {{H::Flush, V::Capline}, {0, 30 - capital / 2}},
  };
  for (const auto& [alignment, origin] : cases) {
    style.Alignment = alignment;
    EXPECT_LT(glm::distance(LayOut("H", 100, 60).Glyphs[0].Origin, origin), 0.05)
        << NameOf(alignment.Vertical);
  }

  style.Alignment.Horizontal = H::Justified;
  const TextLayout justified = LayOut("one two one two", 90);
  EXPECT_NEAR(justified.Lines[0].Width, 90, 0.01);
  EXPECT_NEAR(justified.Lines[1].Width, WidthOf("one two"), 0.5);
}

TEST_F(TextLayoutTest, AutoSizeTakesTheLargestSizeThatSplitsNoWord) {
  const float widthAt20 = WidthOf("Einstellungen");
  style.AutoSize = true;
  style.FontSizeMax = 40;
  EXPECT_EQ(LayOut("Einstellungen", 1000).FontSize, 40);
  EXPECT_NEAR(LayOut("Einstellungen", widthAt20).FontSize, 20, 0.05);
  EXPECT_THAT(LinesOf("Einstellungen", widthAt20), ElementsAre("Einstellungen"));
  EXPECT_NEAR(LayOut("a\nb", 1000, 50).Bounds.height, 50, 0.1);
  EXPECT_EQ(LayOut("Einstellungen", 5).FontSize, style.FontSizeMin);
}

TEST_F(TextLayoutTest, AnEllipsisStandsWhereReadingStops) {
  style.Overflow = TextOverflow::Ellipsis;
  const GlyphId ellipsis = faces[0]->GlyphOf(U'…');
  const float width = WidthOf("one two");
  EXPECT_NE(LayOut("one two", width, 1).Glyphs.back().Glyph, ellipsis);

  const TextLayout cut = LayOut("one two three", width, 30);
  EXPECT_EQ(cut.Glyphs.back().Glyph, ellipsis);
  EXPECT_EQ(cut.Lines.size(), 1u);
  EXPECT_LE(cut.Bounds.width, width);

  style.WordWrap = false;
  EXPECT_EQ(LayOut(ShapeArabicLine("باب بيت باب بيت"), width).Glyphs.front().Glyph, ellipsis);
}

// Shapings share the measured ellipsis of each stack of faces: each stack must get its own, however many
// stacks take turns and wherever a new face comes to lie in memory.
TEST_F(TextLayoutTest, EachStackOfFacesShortensWithItsOwnEllipsis) {
  const auto expect = [](const FontStack& stack) {
    const ShapedCharacter ellipsis = ShapeText("a", stack, false, 0).Ellipsis;
    // Where no face has one, the first face's missing glyph stands in.
    auto owner = std::ranges::find_if(stack, [](const auto& face) { return face->GlyphOf(U'…') != 0; });
    if (owner == stack.end()) owner = stack.begin();
    EXPECT_EQ(ellipsis.Face, owner->get());
    EXPECT_EQ(ellipsis.Glyph, (*owner)->GlyphOf(U'…'));
    EXPECT_EQ(ellipsis.Advance, (*owner)->Advances(U"…").front());
  };
  const std::vector<FontStack> stacks{faces,
                                      {faces[1], faces[0]},
                                      {ShippedFace("Inter-Black.otf")},
                                      {ShippedFace("Inter-Bold.otf"), faces[1]},
                                      {ShippedFace("Inter-Italic.otf")},
                                      {faces[1]}};
  for (int round = 0; round < 2; ++round) {
    for (const FontStack& stack : stacks) expect(stack);
  }
  for (const char* file : {"Inter-Black.otf", "Inter-Medium.otf", "Inter-Black.otf"})
    expect({ShippedFace(file)});
}

TEST_F(TextLayoutTest, TagsTintTheirCharactersUnlessSwitchedOff) {
  const std::string text = "a<color=#F00>b<color=#00FF0080>c</color>d</color><alpha=#33>e<color=#12>";
  const Color base{0, 0, 1, 0.8f};
  std::vector<Color> colors;
  for (const PlacedGlyph& glyph : LayOut(text, 1000).Glyphs) colors.push_back(glyph.Tint.Over(base));

  ASSERT_EQ(colors.size(), 5 + std::string("<color=#12>").size());
  colors.resize(5);
  EXPECT_THAT(colors, ElementsAre(base, Color{1, 0, 0, 0.8f}, Color::FromBytes(0, 255, 0, 128),
                                  Color{1, 0, 0, 0.8f}, Color::FromBytes(0, 0, 255, 0x33)));
  style.RichText = false;
  EXPECT_EQ(LayOut(text, 1000).Glyphs.size(), text.size());
}

}  // namespace
}  // namespace plumbay
