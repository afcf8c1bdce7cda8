#include "engine/base/date_time.h"

#include <gtest/gtest.h>

#include "engine/base/global.h"

namespace plumbay {
namespace {

TEST(DateTimeTest, CountsTicksFromYearOne) {
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
  EXPECT_EQ(DateTime::FromUnixSeconds(1'709'820'309), DateTime(2024, 3, 7, 14, 5, 9));
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-1), DateTime(2023, 2, 28));
  EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29));
  EXPECT_THROW(DateTime().AddTicks(-1), std::out_of_range);
  EXPECT_THROW(DateTime::MaxValue().AddDays(1e300), std::out_of_range);
}

TEST(DateTimeTest, WritesAndReadsText) {
  const DateTime time(2024, 3, 7, 14, 5, 9);
  EXPECT_EQ(time.ToString(), "03/07/2024 14:05:09");
  EXPECT_EQ(time.ToString("ddd d MMMM yy 'at' h tt"), "Thu 7 March 24 at 2 PM");
  for (const char* text : {"03/07/2024 14:05:09", "2024-03-07T14:05:09Z", "2024-03-07T16:05:09+02:00"}) {
    EXPECT_EQ(DateTime::Parse(text), time) << text;
  }
  EXPECT_EQ(DateTime::Parse("2024-03-07 14:05:09.25"), time.AddMilliseconds(250));
  EXPECT_EQ(DateTime::ParseExact("20240307140509", "yyyyMMddHHmmss"), time);
  for (const char* text : {"", "13/07/2024", "03/07/2024 24:00:00", "2024-03-07T14:05:09 soon"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  EXPECT_EQ((-TimeSpan::FromHours(25.5)).ToString(), "-1.01:30:00");
}

TEST(ClockTest, OnlyTheVirtualClockAdvances) {
  Clock::Advance(1e9);
  EXPECT_FALSE(Clock::IsVirtual());
  Clock::SetVirtual(DateTime(2024, 3, 7, 23, 0, 0));
  Clock::SetUtcOffset(TimeSpan::FromHours(2));
  Clock::Advance(90);
  EXPECT_EQ(Clock::Now(), DateTime(2024, 3, 8, 1, 1, 30));
  EXPECT_EQ(Clock::Now().ToUniversalTime(), Clock::UtcNow());
  EXPECT_EQ(Clock::SteadySeconds(), 90);
  ResetGlobals();
}

}  // namespace
}  // namespace plumbay
