// Local notifications. A desktop game that has quit cannot remind anybody, so they are recorded by channel
// and id for this run, and none is shown. Their ids go on from the last run's, which the preferences keep, so
// that an id that a caller kept from an earlier run never names one of this run's. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"

namespace plumbay {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  NotificationImportance Importance = NotificationImportance::Default;
  bool CanShowBadge = false;
};

struct Notification {
  std::string Title;
  std::string Text;
  DateTime FireTime;  // Local.
  std::string LargeIcon;
  int Number = 0;
};

struct ScheduledNotification {
  int Id = 0;
  std::string ChannelId;
  Notification Content;
};

namespace Notifications {

// Replaces a channel of the same id.
void RegisterChannel(NotificationChannel channel);
std::optional<NotificationChannel> FindChannel(const std::string& id);

// The new notification's id, above 0 and unlike any given before; or 0 when the channel is missing or has no
// importance.
int Send(Notification notification, const std::string& channelId);
// An id that is not scheduled is ignored.
void CancelScheduled(int id);
// In the order sent.
std::vector<ScheduledNotification> Scheduled();

}  // namespace Notifications

}  // namespace plumbay
