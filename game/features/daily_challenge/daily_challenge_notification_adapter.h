// Schedules the daily challenge's reminders on a channel of their own. The module rebuilds its set at each
// session start and once at initialisation, and each new set replaces the one scheduled before.
#pragma once

#include <memory>

#include "game/features/simple_notifications_scheduler.h"
#include "modules/dailychallenge/notifications/daily_challenge_notification_controller.h"

namespace plumbay {

class IMirelAppController;
enum class MirelSessionState;

class DailyChallengeNotificationAdapter : public IDailyChallengeNotificationAdapter {
 public:
  static constexpr const char* ChannelId = "dc_notifications";
  static constexpr const char* ChannelName = "Daily Challenge notifications";

  DailyChallengeNotificationAdapter(Service<IDataProvider> dataProvider,
                                    std::shared_ptr<IMirelAppController> app);
  ~DailyChallengeNotificationAdapter() override;

  // Asks the module for its reminders at once.
  void Initialize() { NotificationsRequest(); }
  void AddNotifications(std::vector<DailyChallenge::NotificationData> notifications) override;

 private:
  void OnSessionStateChanged(MirelSessionState state);

  SimpleNotificationsScheduler _scheduler;
  std::shared_ptr<IMirelAppController> _app;
};

}  // namespace plumbay
