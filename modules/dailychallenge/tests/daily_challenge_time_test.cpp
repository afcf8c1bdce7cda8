/*
 * Pins the module's date rules: month arithmetic, the current day, the server month check, month
 * keys and the text form of stored dates. Tests that depend on the current time set a virtual
 * clock first, two hours ahead of UTC, so that mixing up local time and UTC changes the result.
 */
#include <gmock/gmock.h>

#include "engine/base/type_table.h"
#include "modules/dailychallenge/data/daily_challenge_utils.h"
#include "modules/dailychallenge/data/stored_date.h"
#include "modules/dailychallenge/time/daily_challenge_time_manager.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using namespace DailyChallengeTimeManager;

class DailyChallengeClock : public EngineTest {
 protected:
  // Local 10:00 is set as 08:00 UTC, and the offset of two hours brings it back to 10:00 when
  // local time is read.
  static void SetLocalNow(DateTime local) {
    Clock::SetUtcOffset(TimeSpan(2, 0, 0));
    Clock::SetVirtual(local.WithKind(DateTimeKind::Utc) - TimeSpan(2, 0, 0));
  }
};

TEST_F(DailyChallengeClock, MonthDifferenceCountsCalendarMonthsOnly) {
  struct Case {
    DateTime first, second;
    int months;
  };
  // The first case gives 12 + 1 - 12 = 1 although the dates are one day apart; the last gives -12
  // + 1 - 3 = -14.
  for (const Case& c : {Case{{2024, 1, 1}, {2023, 12, 31}, 1}, Case{{2024, 3, 15}, {2024, 3, 1}, 0},
                        Case{{2023, 1, 1}, {2024, 3, 1}, -14}}) {
    EXPECT_EQ(MonthDifference(c.first, c.second), c.months) << c.first.ToString();
  }
}

TEST_F(DailyChallengeClock, TodayIsLocalMidnightAndSecondsAreTruncated) {
  SetLocalNow({2024, 3, 31, 23, 59, 58});
  EXPECT_EQ(Today(), DateTime(2024, 3, 31));
  EXPECT_EQ(GetTime1s(Now().AddSeconds(-2.9)), 2);
  // Three seconds after 23:59:58 it is 00:00:01 on the first of April, so the date has to roll
  // over the month's end.
  Clock::Advance(3);
  EXPECT_EQ(Today(), DateTime(2024, 4, 1));
}

TEST_F(DailyChallengeClock, OnlyAValidServerMonthThatDiffersFromTodaysIsADateError) {
  struct Case {
    DateTime today;
    int month, year;
    bool error;
  };
  // The first three server months are valid and are compared with today. The others are out of
  // range in month or year, and so raise no error even though they differ from today.
  for (const Case& c : {Case{{2024, 3, 31}, 3, 2024, false}, Case{{2024, 4, 1}, 3, 2024, true},
                        Case{{2023, 3, 15}, 3, 2024, true}, Case{{2024, 4, 1}, 0, 2024, false},
                        Case{{2024, 4, 1}, 13, 2024, false}, Case{{2024, 4, 1}, 3, 10000, false},
                        Case{{2024, 4, 1}, 3, 0, false}}) {
    SetLocalNow(c.today.AddHours(12));
    const ServerTime server{static_cast<uint8_t>(c.month), static_cast<uint16_t>(c.year)};
    EXPECT_EQ(CheckForServerTimeError(server), c.error) << c.month << "/" << c.year;
  }
  EXPECT_FALSE(CheckForServerTimeError(std::nullopt));
  EXPECT_EQ(FromJsonText<ServerTime>(R"({"month":5,"year":2024})").year, 2024);
}

TEST_F(DailyChallengeClock, MonthKeysHaveNoLeadingZerosAndRejectAnythingElse) {
  EXPECT_EQ(DailyChallengeUtils::ToDateStringBackend({2025, 1, 5, 13, 0, 0}), "1_2025");
  EXPECT_EQ(DailyChallengeUtils::ToDateStringBackend({2024, 12, 31}), "12_2024");
  EXPECT_EQ(DailyChallengeUtils::FromDateStringBackend("3_2024"), DateTime(2024, 3, 1));
  // The last entry has the right shape, but year 0 names no date.
  for (const char* bad : {"13_2024", "3-2024", "3_2024_1", "", "_", "x_2024", "3_0"}) {
    EXPECT_EQ(DailyChallengeUtils::FromDateStringBackend(bad), std::nullopt) << bad;
  }
}

TEST_F(DailyChallengeClock, StoredDatesKeepTheirKindAndLocalTimesAreNegativeUtcTicks) {
  SetLocalNow({2024, 5, 31, 10, 0, 0});
  const DateTime local(2024, 5, 31, 10, 0, 0, DateTimeKind::Local);
  const std::string text = StoredDate::ToText(local);
  ASSERT_EQ(text.front(), '-');
  // The top two bits of the 64-bit value hold the kind and the rest the ticks. Local is 2, which
  // sets the sign bit and makes the number negative; its ticks are those of 08:00 UTC for 10:00
  // local.
  const auto utcTicks = static_cast<uint64_t>(local.Ticks() - TimeSpan(2, 0, 0).Ticks());
  EXPECT_EQ(text, std::to_string(static_cast<int64_t>(utcTicks | (uint64_t{2} << 62))));
  EXPECT_EQ(StoredDate::FromText(text), local);
  EXPECT_EQ(StoredDate::FromText(text)->Kind(), DateTimeKind::Local);

  const DateTime plain(2024, 2, 29);
  // An unspecified kind has both bits at zero, so the text is the plain tick count.
  EXPECT_EQ(StoredDate::ToText(plain), std::to_string(plain.Ticks()));
  EXPECT_EQ(StoredDate::FromText(StoredDate::ToText(plain))->Kind(), DateTimeKind::Unspecified);
  const DateTime utc(2024, 2, 29, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(StoredDate::FromText(StoredDate::ToText(utc))->Kind(), DateTimeKind::Utc);
  EXPECT_EQ(StoredDate::FromText("not a number"), std::nullopt);
  EXPECT_EQ(StoredDate::FromText(""), std::nullopt);
}

}  // namespace
}  // namespace plumbay
