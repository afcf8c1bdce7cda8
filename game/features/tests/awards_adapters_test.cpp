/*
 * Checks that the awards adapter turns a year and a month into an opening of the calendar on the
 * first of that month, and answers false otherwise. One adapter goes through three stages: no
 * calendar yet, a recorder attached in its place, and the recorder destroyed.
 */
#include "game/features/awards/awards_adapter_challenges.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Placement = DailyChallengeAnalytics::ShowCalendarPlacement;

struct CalendarRecorder : IDailyChallengeCalendarOpener {
  void OpenCalendar(Placement placement, DateTime openMonth) override {
    Opened.emplace_back(placement, openMonth);
  }
  std::vector<std::pair<Placement, DateTime>> Opened;
};

TEST(AwardsAdapterChallengesTest, OpensTheCalendarOnTheFirstOfAMonthThatExists) {
  AwardsAdapterChallenges adapter;
  EXPECT_FALSE(adapter.OpenCalendar(2024, 2));  // No daily-challenge plug-in yet.

  auto calendar = std::make_shared<CalendarRecorder>();
  adapter.InitAwardsAdapterChallenges(calendar);
  // Each pair has one part out of range: months 13, 0 and -1, years -1, 0 and 10000.
  for (const auto& [year, month] :
       {std::pair{2024, 13}, {2024, 0}, {2024, -1}, {-1, 5}, {0, 5}, {10000, 1}}) {
    EXPECT_FALSE(adapter.OpenCalendar(year, month)) << year << "-" << month;
  }
  EXPECT_THAT(calendar->Opened, IsEmpty());
  EXPECT_TRUE(adapter.OpenCalendar(2024, 2));
  EXPECT_THAT(calendar->Opened, ElementsAre(std::pair{Placement::awards, DateTime(2024, 2, 1)}));

  // The adapter does not keep a plug-in that has gone.
  const std::weak_ptr<CalendarRecorder> gone = calendar;
  // This drops the test's only shared pointer, so the weak one expires only if the adapter holds
  // none.
  calendar.reset();
  EXPECT_TRUE(gone.expired());
  EXPECT_FALSE(adapter.OpenCalendar(2024, 2));
}

}  // namespace
}  // namespace plumbay
