/*
 * Builds the set of daily reminders when asked and passes it to the adapter in one call. Times are
 * counted from the current time and moved into the waking hours by ReminderTime, and the texts are
 * looked up on each request, so they follow the localization of that moment.
 */
#include "modules/dailychallenge/notifications/daily_challenge_notification_controller.h"

#include <fmt/format.h>

#include "modules/core/time/v_time.h"
#include "modules/localization/localization_controller.h"
#include "modules/zor/hash_value.h"

namespace plumbay {

DailyChallengeNotificationController::DailyChallengeNotificationController(
    std::shared_ptr<IDailyChallengeNotificationAdapter> adapter,
    std::shared_ptr<ILocalizationController> localization)
    : _adapter(std::move(adapter)), _localization(std::move(localization)) {}

DateTime DailyChallengeNotificationController::ReminderTime(DateTime time) {
  // The upper hour is excluded: 21:59 stays, 22:00 moves.
  if (time.Hour() >= NotificationsMinHour && time.Hour() < NotificationsMaxHour) return time;
  // Seconds and smaller parts survive the move, so 23:15:42 becomes 18:58:42 on the same date.
  const TimeSpan withinMinute(time.TimeOfDay().Ticks() % TimeSpan::TicksPerMinute);
  return time.Date() + TimeSpan(NotificationsPreferredHours, NotificationsPreferredMinutes, 0) + withinMinute;
}

void DailyChallengeNotificationController::OnNotificationRequest() {
  std::vector<DailyChallenge::NotificationData> notifications;
  const DateTime now = VTime::Now();
  for (int index = 0; index < NotificationsCount; ++index) {
    // Index 0 is tomorrow, so no reminder falls on the day of the request.
    const DateTime time = ReminderTime(now.AddDays(index + 1));
    // The id is hashed from the title's key and the index, not from the translated text, so a
    // change of language keeps it.
    notifications.push_back({
        .Id = HashValue::Hash(fmt::format("{}{}", NotificationTitle, index)),
        .Title = _localization->GetValueByKey(NotificationTitle),
        .Body = _localization->GetValueByKey(NotificationBody),
        .LargeIcon = fmt::format("{}{}", NotificationLargeIconName, time.Month()),
        .TimeToShow = time,
    });
  }
  _adapter->AddNotifications(std::move(notifications));
}

}  // namespace plumbay
