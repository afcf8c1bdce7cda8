#include "engine/text/arabic_shaper.h"

#include <gtest/gtest.h>

namespace plumbay {
namespace {

TEST(ArabicShaper, JoinsLettersAndOrdersThemForDisplay) {
  const struct {
    const char* Line;
    ArabicShaping Options;
    const char* Shaped;
  } cases[] = {
      {"", {}, ""},
      {"\u0628\u064A\u062A", {}, "\uFE96\uFEF4\uFE91"},
      {"\u0633\u0644\u0627\u0645", {}, "\uFEE1\uFEFC\uFEB3"},  // Lam and alef become one letter.
      {"\u0628 120 ab (~~)", {}, "(~~) ab 120 \uFE8F"},
      {"~ \u0628 ~~!", {}, "!~~ \uFE8F ~"},
      {"\u0628 12", {.UseHinduNumbers = true}, "\u0661\u0662 \uFE8F"},
      {"Level 3!", {}, "Level 3!"},
      {"\u0628\u064E\u062A", {.ShowTashkeel = false}, "\uFE96\uFE91"},
      {"\u0628\u064E\u062A", {}, "\uFE96\u064E\uFE91"},
      {"\u0628\u0651\u064E", {}, "\uFC60\uFE8F"},
      {"\u0628\u0651\u064E", {.CombineTashkeel = false}, "\u064E\u0651\uFE8F"},
      // An isolate keeps its marks, which close it on the left; other marks of direction go.
      {"\u0628 \u2066a/\u2069 \u200F(\u2066b\u2069)", {}, "(\u2069b\u2066) \u2069a/\u2066 \uFE8F"},
  };
  for (const auto& [line, options, shaped] : cases) EXPECT_EQ(ShapeArabicLine(line, options), shaped) << line;
}

// A sentence of the reader's order with a coloured span: the span's letters keep their tint and their place
// in the sentence, which display order puts elsewhere in the line; their tags are not mirrored or scattered.
TEST(ArabicShaper, AStyledSpanKeepsItsCharactersAndItsPlaceInTheSentence) {
  const std::string play = "\u0627\u0644\u0639\u0628";
  const std::string games = "\u0623\u0644\u0639\u0627\u0628";
  const std::string more = "\u0623\u062E\u0631\u0649";
  const std::string door = "\u0628\u0627\u0628";
  const struct {
    std::string Line;
    ArabicShaping Options;
    std::string Shaped;
  } cases[] = {
      {"<color=#2E86ED>" + door + "</color> " + more,
       {},
       ShapeArabicLine(more) + " <color=#2E86ED>" + ShapeArabicLine(door) + "</color>"},
      {play + " <color=#2E86ED>10 " + games + "</color> " + more,
       {},
       ShapeArabicLine(more) + " <color=#2E86ED>" + ShapeArabicLine("10 " + games) + "</color> " +
           ShapeArabicLine(play)},
      {"<alpha=#80>" + door + " <color=red>" + more + "</color>",
       {},
       "<color=#FF0000>" + ShapeArabicLine(more) + "</color><alpha=#80> " + ShapeArabicLine(door)},
      {"<color=#2E86ED>12</color> ok", {.UseHinduNumbers = true}, "<color=#2E86ED>\u0661\u0662</color> ok"},
      {"<color=red>\u2066a/\u2069\u200E</color> " + door,
       {},
       ShapeArabicLine(door) + " <color=#FF0000>\u2069a/\u2066</color>"},
  };
  for (const auto& [line, options, shaped] : cases) EXPECT_EQ(ShapeArabicLine(line, options), shaped) << line;
}

}  // namespace
}  // namespace plumbay
