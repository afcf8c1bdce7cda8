/*
 * Sends a feature's local notifications on one channel and remembers the ids the system returns.
 * The constructor loads the ids left under the save key and registers the channel. Each accepted
 * send appends its id and writes the whole list back; cancelling empties the list, withdraws its
 * ids and deletes the record.
 */
#include "game/features/simple_notifications_scheduler.h"

#include "engine/base/format.h"
#include "engine/base/type_table.h"
#include "engine/platform/notifications.h"
#include "modules/core/data/stored_record.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay {

void ScheduledNotificationsData::Describe(TypeBuilder<ScheduledNotificationsData>& type) {
  type.Field("ids", &ScheduledNotificationsData::ids);
}

// _notificationsData is read through _dataProvider and _saveKey, so both must stay declared before
// it in the class. The id "dc_notifications" gives the key "notifications_dc_notifications".
SimpleNotificationsScheduler::SimpleNotificationsScheduler(const std::string& id, const std::string& name,
                                                           Service<IDataProvider> dataProvider)
    : _saveKey("notifications_" + id),
      _channelId(id),
      _dataProvider(std::move(dataProvider)),
      _notificationsData(ReadStoredRecord<ScheduledNotificationsData>(
                             *_dataProvider, _saveKey, "[notifications]",
                             [](const std::string& key, const std::string& error) {
                               // A record that cannot be parsed is reported here, and value_or
                               // then starts with no ids.
                               TovanikAnalytics::HandledException("game", "SimpleNotificationsScheduler",
                                                                  HandledExceptionReason::parse_error,
                                                                  std::nullopt, key, error);
                             })
                             .value_or(ScheduledNotificationsData{})) {
  Notifications::RegisterChannel({.Id = id, .Name = name, .Description = name, .CanShowBadge = true});
}

void SimpleNotificationsScheduler::SendNotification(const SimpleNotificationData& data) {
  const int id = Notifications::Send({.Title = data.Title,
                                      .Text = data.Body,
                                      .FireTime = data.TimeToShow,
                                      .LargeIcon = data.LargeIcon,
                                      .Number = 1},
                                     _channelId);
  // An id of zero or less means nothing was scheduled, so nothing is stored.
  if (id <= 0) return;
  _notificationsData.ids.push_back(std::to_string(id));
  _dataProvider->SetValue(_saveKey, _notificationsData);
}

void SimpleNotificationsScheduler::CancelNotifications() {
  // The exchange empties the list first, so a second call finds nothing to withdraw.
  for (const std::string& text : std::exchange(_notificationsData.ids, {})) {
    // Stored text that is not a number becomes 0 and is skipped.
    const int id = ParseNumber<int>(text).value_or(0);
    if (id > 0) Notifications::CancelScheduled(id);
  }
  _dataProvider->Delete(_saveKey);
}

}  // namespace plumbay
