/*
 * Keeps channels and sent notifications in one global record, and takes ids from a counter in the
 * preferences. A channel has to be registered before Send accepts anything for it. A notification
 * stays listed after its fire time, until CancelScheduled removes it.
 */
#include "engine/platform/notifications.h"

#include <limits>
#include <map>

#include "engine/base/global.h"
#include "engine/platform/preferences.h"

namespace plumbay {
namespace {

struct NotificationCenter {
  std::map<std::string, NotificationChannel> Channels;
  std::vector<ScheduledNotification> Scheduled;
};

// The last id given, in this run or an earlier one.
constexpr const char* LastIdKey = "notifications_last_id";

}  // namespace

void Notifications::RegisterChannel(NotificationChannel channel) {
  NotificationChannel& slot = Global<NotificationCenter>().Channels[channel.Id];
  slot = std::move(channel);
}

std::optional<NotificationChannel> Notifications::FindChannel(const std::string& id) {
  const auto& channels = Global<NotificationCenter>().Channels;
  return channels.contains(id) ? std::optional(channels.at(id)) : std::nullopt;
}

int Notifications::Send(Notification notification, const std::string& channelId) {
  auto& center = Global<NotificationCenter>();
  const std::optional<NotificationChannel> channel = FindChannel(channelId);
  // Refused before the counter is touched, so a refusal uses up no id.
  if (!channel || channel->Importance == NotificationImportance::None) return 0;
  const int last = Preferences::GetInt(LastIdKey);
  // After 41 comes 42; a stored value below 1, or the largest int, which cannot be raised without
  // overflow, leads to 1.
  const int id = last > 0 && last < std::numeric_limits<int>::max() ? last + 1 : 1;
  Preferences::SetInt(LastIdKey, id);
  center.Scheduled.push_back({id, channelId, std::move(notification)});
  return id;
}

void Notifications::CancelScheduled(int id) {
  std::erase_if(Global<NotificationCenter>().Scheduled, [id](const auto& each) { return each.Id == id; });
}

std::vector<ScheduledNotification> Notifications::Scheduled() {
  return Global<NotificationCenter>().Scheduled;
}

}  // namespace plumbay
