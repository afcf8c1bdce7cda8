// A feature's channel of local notifications. It stores the ids that the system gave them, so that a later
// run can withdraw them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "modules/core/context/service.h"
#include "modules/core/data/data_provider.h"

namespace plumbay {

struct SimpleNotificationData {
  std::uint32_t Id = 0;  // The feature's own; the system gives another.
  std::string Title;
  std::string Body;
  std::string LargeIcon;
  DateTime TimeToShow;  // Local.
};

struct ScheduledNotificationsData {
  std::vector<std::string> ids;

  static void Describe(TypeBuilder<ScheduledNotificationsData>& type);
};

class SimpleNotificationsScheduler {
 public:
  SimpleNotificationsScheduler(const std::string& id, const std::string& name,
                               Service<IDataProvider> dataProvider);

  void SendNotification(const SimpleNotificationData& data);
  void CancelNotifications();

 private:
  std::string _saveKey;
  std::string _channelId;
  Service<IDataProvider> _dataProvider;
  ScheduledNotificationsData _notificationsData;
};

}  // namespace plumbay
