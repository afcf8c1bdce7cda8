// The daily reminders: one a day for the next seven days, handed to the game, which schedules them in place
// of the set it had. Ids are the same seven every time, so a new set replaces the old one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"

namespace plumbay {

class ILocalizationController;

namespace DailyChallenge {

struct NotificationData {
  uint32_t Id = 0;
  std::string Title;
  std::string Body;
  std::string LargeIcon;
  // Local time.
  DateTime TimeToShow;
};

}  // namespace DailyChallenge

// What the game implements to schedule the reminders.
class IDailyChallengeNotificationAdapter : public virtual Tracked {
 public:
  // Raised by the game when the module should hand over its reminders.
  Event<> NotificationsRequest;
  virtual void AddNotifications(std::vector<DailyChallenge::NotificationData> notifications) = 0;
};

class DailyChallengeNotificationController : public virtual Tracked {
 public:
  static constexpr int NotificationsCount = 7;
  static constexpr int NotificationsMinHour = 10;
  static constexpr int NotificationsMaxHour = 22;
  static constexpr int NotificationsPreferredHours = 18;
  static constexpr int NotificationsPreferredMinutes = 58;
  static constexpr std::string_view NotificationLargeIconName = "dcnot";
  static constexpr std::string_view NotificationTitle = "dc_notification_title";
  static constexpr std::string_view NotificationBody = "dc_notification_body";

  DailyChallengeNotificationController(std::shared_ptr<IDailyChallengeNotificationAdapter> adapter,
                                       std::shared_ptr<ILocalizationController> localization);

  void OnNotificationRequest();

  // Within the day's waking hours a time stays; any other moves to the preferred time of that day.
  static DateTime ReminderTime(DateTime time);

 private:
  std::shared_ptr<IDailyChallengeNotificationAdapter> _adapter;
  std::shared_ptr<ILocalizationController> _localization;
};

}  // namespace plumbay
