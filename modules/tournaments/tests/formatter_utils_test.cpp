/*
 * Checks how a time span becomes a short text of two neighbouring units, with its limits, text
 * direction and digits.
 */
#include "modules/tournaments/util/formatter_utils.h"

#include <gtest/gtest.h>

namespace plumbay {
namespace {

// The larger unit takes over only past its limit: 60 minutes stay "60m 00s" and 61 become "1h
// 01m". The smaller unit is padded to two digits. Zero still gives a text, a negative span none.
TEST(TournamentTimeLeft, UnitsByLength) {
  const TimeUnitTexts units{"d", "h", "m", "s"};
  struct Case {
    TimeSpan span;
    std::string text;
  } cases[] = {
      {TimeSpan::FromSeconds(90), "1m 30s"},   {TimeSpan::FromMinutes(60), "60m 00s"},
      {TimeSpan::FromMinutes(61), "1h 01m"},   {TimeSpan::FromMinutes(1440), "24h 00m"},
      {TimeSpan::FromMinutes(1441), "1d 00h"}, {TimeSpan::FromHours(53), "2d 05h"},
      {TimeSpan::FromDays(400), "400d 00h"},   {TimeSpan(), "0m 00s"},
      {TimeSpan::FromSeconds(-1), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatTimeLeft(c.span, units), c.text) << c.span.TotalSeconds();
}

TEST(TournamentTimeLeft, RightToLeftPutsTheSmallerUnitFirst) {
  TimeUnitTexts units{"D", "H", "M", "S", true, false};
  EXPECT_EQ(FormatTimeLeft(TimeSpan::FromHours(53), units), "H05 D2");
  // The padding zero is converted too: 05 becomes two Hindu digits.
  units.HinduDigits = true;
  EXPECT_EQ(FormatTimeLeft(TimeSpan::FromHours(53), units), "H\u0660\u0665 D\u0662");
}

}  // namespace
}  // namespace plumbay
