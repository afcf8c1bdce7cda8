/*
 * Checks how a backend kind maps to an award type and how award times convert between dates and
 * seconds since 1970. The clock and its offset are set by hand, so the results do not depend on
 * the machine.
 */
#include "modules/awards/award_records.h"

#include "modules/core/time/v_time.h"
#include "tests/support/engine_test.h"

namespace plumbay::awards {
namespace {

using AwardRecords = EngineTest;

// The match is exact and case-sensitive: "DC", an empty string and an unknown kind are all events.
TEST_F(AwardRecords, OnlyTheChallengeKindNamesAChallengeAward) {
  const std::pair<std::string_view, AwardType> cases[] = {
      {"dc", AwardType::Challenge}, {"liveops", AwardType::Event}, {"tournaments", AwardType::Event},
      {"", AwardType::Event},       {"DC", AwardType::Event},      {"stickers", AwardType::Event}};
  for (const auto& [type, expected] : cases) EXPECT_EQ(GetAwardType(type), expected) << type;
}

TEST_F(AwardRecords, OwnStampsAreLocalWallClockSeconds) {
  Clock::SetVirtual(DateTime(2024, 3, 5, 12, 0, 30, DateTimeKind::Utc));
  Clock::SetUtcOffset(TimeSpan(3, 0, 0));
  const ClaimAwardModel claim(7, AwardType::Event, true);
  // 12:00:30 UTC plus three hours is 15:00:30, counted as if that wall time were UTC.
  EXPECT_EQ(claim.ReceivedTime(), ToUnixTime(DateTime(2024, 3, 5, 15, 0, 30)));
  EXPECT_FALSE(claim.IsWatched());
  EXPECT_EQ(ClaimAwardModel(7, AwardType::Event, true, DateTime(1970, 1, 2)).ReceivedTime(), 86'400u);
}

TEST_F(AwardRecords, SecondsBeyondTheCalendarGive1970) {
  EXPECT_EQ(ToDateTimeFromUnix(86'400), DateTime(1970, 1, 2));
  EXPECT_EQ(ToDateTimeFromUnix(UINT64_MAX), DateTime(1970, 1, 1));
  // One second past the last representable date already falls back.
  EXPECT_EQ(ToDateTimeFromUnix(ToUnixTime(DateTime::MaxValue()) + 1), DateTime(1970, 1, 1));
  EXPECT_EQ(ToDateTimeFromUnix(ToUnixTime(DateTime(9999, 12, 31))), DateTime(9999, 12, 31));
}

}  // namespace
}  // namespace plumbay::awards
