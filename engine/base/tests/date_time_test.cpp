/*
 * Checks the arithmetic of DateTime, its text and binary forms, and the clocks that hand it out.
 * The settings of Clock are shared between tests, so a test that changes them ends with
 * ResetGlobals, lest a virtual time or an offset reach the next one. Tests of local times set the
 * offset themselves, so that their results do not hang on the machine's zone.
 */
#include "engine/base/date_time.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/base/global.h"

namespace plumbay {
namespace {

TEST(DateTimeTest, CountsTicksFromYearOne) {
  // A tick is 100 nanoseconds: 719,162 days of 864,000,000,000 ticks each.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
  EXPECT_EQ(DateTime::FromUnixSeconds(1'709'820'309), DateTime(2024, 3, 7, 14, 5, 9));
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  // A day that the target month lacks becomes that month's last, here and for the leap day a year
  // back.
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-1), DateTime(2023, 2, 28));
  EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29));
  EXPECT_THROW(DateTime().AddTicks(-1), std::out_of_range);
  // So many days fit no 64-bit count of ticks, and must throw rather than overflow.
  EXPECT_THROW(DateTime::MaxValue().AddDays(1e300), std::out_of_range);
}

TEST(DateTimeTest, WritesAndReadsText) {
  const DateTime time(2024, 3, 7, 14, 5, 9);
  EXPECT_EQ(time.ToString(), "03/07/2024 14:05:09");
  EXPECT_EQ(time.ToString("ddd d MMMM yy 'at' h tt"), "Thu 7 March 24 at 2 PM");
  // All three name one moment: 16:05:09 at two hours ahead is 14:05:09 in universal time.
  for (const char* text : {"03/07/2024 14:05:09", "2024-03-07T14:05:09Z", "2024-03-07T16:05:09+02:00"}) {
    EXPECT_EQ(DateTime::Parse(text), time) << text;
  }
  EXPECT_EQ(DateTime::Parse("2024-03-07 14:05:09.25"), time.AddMilliseconds(250));
  EXPECT_EQ(DateTime::ParseExact("20240307140509", "yyyyMMddHHmmss"), time);
  // A text that is wrong only in part, by a month 13, an hour 24 or a word at the end, is refused
  // as a whole.
  for (const char* text : {"", "13/07/2024", "03/07/2024 24:00:00", "2024-03-07T14:05:09 soon"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  // 25.5 hours are one day, one hour and thirty minutes, with a single sign for the whole.
  EXPECT_EQ((-TimeSpan::FromHours(25.5)).ToString(), "-1.01:30:00");
}

TEST(ClockTest, OnlyTheVirtualClockAdvances) {
  // No virtual time is set yet, and advancing must not start one.
  Clock::Advance(1e9);
  EXPECT_FALSE(Clock::IsVirtual());
  Clock::SetVirtual(DateTime(2024, 3, 7, 23, 0, 0));
  Clock::SetUtcOffset(TimeSpan::FromHours(2));
  Clock::Advance(90);
  // 23:00:00 and 90 seconds, two hours ahead, is 01:01:30 on the next day.
  EXPECT_EQ(Clock::Now(), DateTime(2024, 3, 8, 1, 1, 30));
  EXPECT_EQ(Clock::Now().ToUniversalTime(), Clock::UtcNow());
  EXPECT_EQ(Clock::SteadySeconds(), 90);
  ResetGlobals();
}

// The top two bits hold the kind and the other 62 the ticks. A local time is stored in universal
// time, so noon at three hours ahead is written as 9:00, and a count below zero wraps round 2^62.
TEST(DateTimeTest, WritesTheBinaryFormAndReadsItBack) {
  Clock::SetUtcOffset(TimeSpan::FromHours(3));
  constexpr uint64_t Utc = uint64_t{1} << 62;
  constexpr uint64_t Local = uint64_t{2} << 62;
  // The same number as Utc, but used as the modulus of the 62 bits of ticks.
  constexpr uint64_t Wrap = uint64_t{1} << 62;
  const auto ticks = [](const DateTime& time) { return static_cast<uint64_t>(time.Ticks()); };
  const DateTime noon(2020, 5, 1, 12, 0, 0);
  const struct {
    DateTime Time;
    uint64_t Binary;
  } cases[] = {
      {noon, ticks(noon)},
      {noon.WithKind(DateTimeKind::Utc), Utc | ticks(noon)},
      {noon.WithKind(DateTimeKind::Local), Local | ticks(DateTime(2020, 5, 1, 9, 0, 0))},
      // Two hours before year 1 in universal time.
      {DateTime(1, 1, 1, 1, 0, 0, DateTimeKind::Local), Local | (Wrap - 2 * TimeSpan::TicksPerHour)},
      {DateTime::MaxValue().WithKind(DateTimeKind::Utc), Utc | DateTime::MaxTicks},
      {DateTime::MaxValue().WithKind(DateTimeKind::Local),
       Local | (DateTime::MaxTicks - 3 * TimeSpan::TicksPerHour)},
  };
  for (const auto& c : cases) {
    const std::string name = c.Time.ToString("yyyy-MM-dd HH:mm");
    EXPECT_EQ(static_cast<uint64_t>(c.Time.ToBinary()), c.Binary) << name;
    const std::optional<DateTime> read = DateTime::FromBinary(static_cast<int64_t>(c.Binary));
    ASSERT_TRUE(read) << name;
    EXPECT_EQ(*read, c.Time) << name;
    EXPECT_EQ(read->Kind(), c.Time.Kind()) << name;
  }

  // A local time reads back in the zone of the reader; a kind of 3 counts as local.
  const int64_t written = noon.WithKind(DateTimeKind::Local).ToBinary();
  // Noon at three hours ahead was written as 9:00 universal, which is 10:00 for a reader one hour
  // ahead.
  Clock::SetUtcOffset(TimeSpan::FromHours(1));
  EXPECT_EQ(DateTime::FromBinary(written), DateTime(2020, 5, 1, 10, 0, 0));
  EXPECT_EQ(DateTime::FromBinary(static_cast<int64_t>((uint64_t{3} << 62) | ticks(noon)))->Kind(),
            DateTimeKind::Local);

  // One tick past the last, a universal time with all its tick bits set, and a local time a full
  // day past the end, which an hour's offset cannot bring back.
  for (const uint64_t beyond : {uint64_t{DateTime::MaxTicks} + 1, Utc | (Wrap - 1),
                                Local | (DateTime::MaxTicks + TimeSpan::TicksPerDay)}) {
    EXPECT_FALSE(DateTime::FromBinary(static_cast<int64_t>(beyond))) << beyond;
  }
  ResetGlobals();
}

TEST(ClockTest, AServerClockKeepsItsDifferenceAsTheDeviceClockMoves) {
  Clock::SetVirtual(DateTime(2024, 3, 7, 23, 0, 0));
  Clock::SetUtcOffset(TimeSpan::FromHours(2));
  ServerClock server;
  EXPECT_EQ(server.UtcNow(), Clock::UtcNow());

  server.Adopt(DateTime(2024, 3, 7, 23, 0, 30, DateTimeKind::Utc));
  Clock::Advance(10);
  // The difference was taken at Adopt, 23:00:30 against 23:00:00. The ten seconds since then move
  // both clocks and leave it alone.
  EXPECT_EQ(server.Offset(), TimeSpan(0, 0, 30));
  EXPECT_EQ(server.UtcNow(), DateTime(2024, 3, 7, 23, 0, 40));
  EXPECT_EQ(server.Now(), DateTime(2024, 3, 8, 1, 0, 40));
  // Equality does not look at the kind, as the check above passes against a time made without one,
  // so the kind is checked by itself.
  EXPECT_EQ(server.Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(server.ToServerTime(DateTime(2024, 3, 1, 12, 0, 0)), DateTime(2024, 3, 1, 12, 0, 30));

  // A local time from the server is first made universal.
  server.Adopt(DateTime(2024, 3, 8, 0, 59, 50, DateTimeKind::Local));
  // 00:59:50 at two hours ahead is 22:59:50 universal, and the device's clock stands at 23:00:10.
  EXPECT_EQ(server.Offset(), TimeSpan(0, 0, -20));
  ResetGlobals();
}

}  // namespace
}  // namespace plumbay
