/*
 * Pins down when the seven daily reminders are shown and what they say. The fixture moves a
 * virtual clock, asks the controller for reminders and reads back the newest batch that a
 * recording adapter received. One test calls the time rule directly, so its limits are checked
 * without a batch.
 */
#include <gmock/gmock.h>

#include "modules/dailychallenge/notifications/daily_challenge_notification_controller.h"
#include "modules/zor/hash_value.h"
#include "tests/localization_support/test_localization.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

class RecordingAdapter : public IDailyChallengeNotificationAdapter {
 public:
  void AddNotifications(std::vector<DailyChallenge::NotificationData> notifications) override {
    Received.push_back(std::move(notifications));
  }
  std::vector<std::vector<DailyChallenge::NotificationData>> Received;
};

class Reminders : public EngineTest {
 protected:
  // With the offset at zero, local time and UTC are the same, so expected times can be written as
  // plain dates. Taking the last batch lets one test make several requests.
  std::vector<DailyChallenge::NotificationData> RequestAt(DateTime local) {
    Clock::SetUtcOffset(TimeSpan(0, 0, 0));
    Clock::SetVirtual(local.WithKind(DateTimeKind::Utc));
    controller.OnNotificationRequest();
    return adapter->Received.back();
  }

  TestLocalization localization{"en"};
  std::shared_ptr<RecordingAdapter> adapter = std::make_shared<RecordingAdapter>();
  DailyChallengeNotificationController controller{adapter, localization.Controller};
};

TEST_F(Reminders, SevenDailyRemindersKeepTheTimeOfDayWithinWakingHours) {
  // Starting on 30 January makes the run cross a month end: i = 0 is 31 January, i = 1 is 1
  // February.
  const auto reminders = RequestAt({2024, 1, 30, 14, 20, 35});
  ASSERT_EQ(reminders.size(), 7U);
  for (std::size_t i = 0; i < reminders.size(); ++i) {
    EXPECT_EQ(reminders[i].TimeToShow, DateTime(2024, 1, 31, 14, 20, 35).AddDays(static_cast<double>(i)));
    EXPECT_EQ(reminders[i].LargeIcon, i == 0 ? "dcnot1" : "dcnot2");
    EXPECT_EQ(reminders[i].Id, HashValue::Hash("dc_notification_title" + std::to_string(i)));
    EXPECT_EQ(reminders[i].Title, "Your daily puzzle is ready");
  }
  // 23:10:05 is too late, so hour and minute become 18:58 while the seconds stay. The day still
  // counts from tomorrow.
  EXPECT_EQ(RequestAt({2024, 3, 1, 23, 10, 5})[0].TimeToShow, DateTime(2024, 3, 2, 18, 58, 5));
  EXPECT_EQ(RequestAt({2024, 3, 1, 23, 10, 5})[6].TimeToShow, DateTime(2024, 3, 8, 18, 58, 5));
}

TEST_F(Reminders, TimesOutsideTenToTwentyTwoMoveToTheEveningOfTheirDay) {
  struct Case {
    DateTime time, shown;
  };
  // The lower limit is inclusive and the upper one exclusive: 10:00 and 21:59 stay, 9:59 and 22:00
  // move. Seconds and milliseconds survive the move.
  for (const Case& c : {Case{{2024, 3, 2, 9, 59, 0}, {2024, 3, 2, 18, 58, 0}},
                        Case{{2024, 3, 2, 10, 0, 0}, {2024, 3, 2, 10, 0, 0}},
                        Case{{2024, 3, 2, 21, 59, 0}, {2024, 3, 2, 21, 59, 0}},
                        Case{{2024, 3, 2, 22, 0, 0}, {2024, 3, 2, 18, 58, 0}},
                        Case{DateTime(2024, 3, 2, 0, 0, 7).AddMilliseconds(250),
                             DateTime(2024, 3, 2, 18, 58, 7).AddMilliseconds(250)}}) {
    EXPECT_EQ(DailyChallengeNotificationController::ReminderTime(c.time), c.shown) << c.time.ToString();
  }
}

TEST_F(Reminders, TextsFollowTheLanguageOfTheRequest) {
  localization.Controller->SetLanguage("de");
  EXPECT_EQ(RequestAt({2024, 3, 1, 12, 0, 0})[3].Title, "Dein Tagesrätsel ist da");
}

}  // namespace
}  // namespace plumbay
