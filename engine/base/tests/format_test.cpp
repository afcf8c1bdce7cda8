/*
 * Checks how values become text and back: single values through ToText, patterns through Format
 * and TryFormat, and texts through ParseNumber and ParseBool. Format answers a broken pattern by
 * throwing FormatError, TryFormat by a result that is false and carries the fault. The
 * expectations in loops print their row, since the failing line alone would not tell which one it
 * was.
 */
#include "engine/base/format.h"

#include <gtest/gtest.h>

namespace plumbay {
namespace {

TEST(FormatTest, WritesNumbers) {
  // Halves round by the digits as written: 2.675 gives "2.68" although the nearest double lies
  // just below it. A negative that rounds to zero loses its sign, and 9.996 carries into a new
  // digit.
  const struct {
    FormatArgument Value;
    const char* Pattern;
    const char* Text;
  } cases[] = {{7, "00", "07"},          {-7, "D3", "-007"},       {0, "", "0"},
               {1200, "", "1200"},       {255, "X4", "00FF"},      {1234567, "N0", "1,234,567"},
               {2.675, "F2", "2.68"},    {9.996, "0.00", "10.00"}, {-0.001, "0.0", "0.0"},
               {0.5, "0", "1"},          {1.5f, "0.##", "1.5"},    {0.1f, "", "0.1"},
               {1e-5, "", "1E-05"},      {1e15, "", "1E+15"},      {1.0 / 3, "G7", "0.3333333"},
               {1234, "#,##0", "1,234"}, {0.004, "F1", "0.0"},     {INT64_MIN, "", "-9223372036854775808"}};
  for (const auto& c : cases) EXPECT_EQ(ToText(c.Value, c.Pattern), c.Text) << c.Pattern;
}

TEST(FormatTest, FillsInByPositionAndRefusesBrokenPatterns) {
  // Doubled braces stand for single ones. {0,3} pads "a" on the left to three characters, {1,-5}
  // pads "True" on the right to five.
  EXPECT_EQ(Format("{1}{{{0,3}}}{1,-5}|{2:yyyy}", "a", true, DateTime(2024, 1, 1)), "True{  a}True |2024");
  for (const char* pattern : {"{1}", "{", "}", "{x}", "{}", "{0,99999}"}) {
    EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
  }
}

TEST(FormatTest, ReportsTheFaultOfABrokenPatternFromOutside) {
  const FormatResult sound = TryFormat("{0} of {1:00}", 3, 7);
  EXPECT_TRUE(sound);
  EXPECT_EQ(sound.Text, "3 of 07");

  const struct {
    const char* Pattern;
    const char* Fault;
  } cases[] = {
      {"{2} left", "Cannot fill in {2} from 2 arguments"},
      {"{0", "Stray brace in \"{0\""},
      {"}{0}", "Stray brace in \"}{0}\""},
      {"{0:X2}", "Only whole numbers can be written in hexadecimal"},
  };
  for (const auto& c : cases) {
    // Two arguments put {2} just out of range, and 1.5 is what "X2" refuses.
    const FormatResult broken = TryFormat(c.Pattern, 1.5, "a");
    EXPECT_FALSE(broken) << c.Pattern;
    EXPECT_EQ(broken.Fault, c.Fault) << c.Pattern;
    EXPECT_EQ(broken.Text, "") << c.Pattern;
  }
}

TEST(FormatTest, ParsesOnlyWholeTextsThatFit) {
  EXPECT_EQ(ParseNumber<int>(" +42 "), 42);
  EXPECT_EQ(ParseNumber<float>("1E-05"), 1e-5f);
  // 2147483648 is one more than the largest int.
  for (const char* text : {"", "4x", "1.5", "2147483648", "+-1"})
    EXPECT_FALSE(ParseNumber<int>(text)) << text;
  EXPECT_EQ(ParseBool("FALSE"), false);
  EXPECT_FALSE(ParseBool("1"));
}

}  // namespace
}  // namespace plumbay
