#include "engine/platform/notifications.h"

#include <map>

#include "engine/base/global.h"

namespace plumbay {
namespace {

struct NotificationCenter {
  std::map<std::string, NotificationChannel> Channels;
  std::vector<ScheduledNotification> Scheduled;
  int LastId = 0;
};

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
  if (!channel || channel->Importance == NotificationImportance::None) return 0;
  center.Scheduled.push_back({++center.LastId, channelId, std::move(notification)});
  return center.LastId;
}

void Notifications::CancelScheduled(int id) {
  std::erase_if(Global<NotificationCenter>().Scheduled, [id](const auto& each) { return each.Id == id; });
}

std::vector<ScheduledNotification> Notifications::Scheduled() {
  return Global<NotificationCenter>().Scheduled;
}

}  // namespace plumbay
