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
  };
  for (const auto& [line, options, shaped] : cases) EXPECT_EQ(ShapeArabicLine(line, options), shaped) << line;
}

}  // namespace
}  // namespace plumbay
