/*
 * Checks what Fix adds around the line shaper: placeholders, line breaks, the choice of digits,
 * and cased words that stay in place.
 */
#include "modules/core_graphics/arabic_support.h"

#include <gtest/gtest.h>

#include "engine/base/strings.h"
#include "engine/text/arabic_shaper.h"

namespace plumbay {
namespace {

using ArabicSupport::Fix;

const std::string Level = "مستوى";
const std::string Play = "العب";

// Expected texts come from the shaper itself, with the settings of the one-argument Fix, so these
// tests do not pin down the letter forms.
std::string Shaped(const std::string& line) {
  return ShapeArabicLine(line, {.ShowTashkeel = false, .UseHinduNumbers = true});
}

TEST(ArabicSupport, PlaceholdersComeThroughWhereATildeWouldStand) {
  EXPECT_EQ(Fix(Level + " {0} " + Play + " {0}"), Replace(Shaped(Level + " ~ " + Play + " ~"), "~", "{0}"));
  // What follows the word ends up to its left, so the placeholders swap order while each stays
  // readable.
  EXPECT_EQ(Fix(Level + " {0}{1}{2}"), "{2}{1}{0} " + Shaped(Level));
  for (const char* text : {"{0}{1}{2}", "~{0}~~{name:00}", "─{0}━{━}", "{} {0"}) {
    EXPECT_EQ(Fix(text, false, false), text);
  }
}

TEST(ArabicSupport, LinesKeepTheirOrderAndDigitsFollowTheSwitch) {
  EXPECT_EQ(Fix(Level + "\n\n" + Play), Shaped(Level) + "\n\n" + Shaped(Play));
  EXPECT_EQ(Fix("12 {3}"), "١٢ {3}");
  EXPECT_EQ(Fix("12", false, false), "12");
}

TEST(ArabicSupport, MixedTextKeepsCasedWordsInPlace) {
  EXPECT_EQ(Fix(Level + "  " + Play + " Плюм Bay", false), Shaped(Level + "  " + Play + " ") + "Плюм Bay ");
}

}  // namespace
}  // namespace plumbay
