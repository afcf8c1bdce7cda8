/*
 * Passes reminders from the daily challenge module to a notification scheduler. A started session
 * triggers a request, and the module's answer arrives through AddNotifications.
 */
#include "game/features/daily_challenge/daily_challenge_notification_adapter.h"

#include "modules/wrappers/app/app_controller.h"

namespace plumbay {

DailyChallengeNotificationAdapter::DailyChallengeNotificationAdapter(Service<IDataProvider> dataProvider,
                                                                     std::shared_ptr<IMirelAppController> app)
    : _scheduler(ChannelId, ChannelName, std::move(dataProvider)), _app(std::move(app)) {
  if (_app) _app->SessionStateChanged.Add(this, &DailyChallengeNotificationAdapter::OnSessionStateChanged);
}

DailyChallengeNotificationAdapter::~DailyChallengeNotificationAdapter() {
  // The app controller is shared and may outlive this adapter, so the handler bound to it must go
  // first.
  if (_app) _app->SessionStateChanged.RemoveAll(this);
}

void DailyChallengeNotificationAdapter::AddNotifications(
    std::vector<DailyChallenge::NotificationData> notifications) {
  // Cancelling comes before the loop, or the new reminders would be cancelled too; an empty list
  // therefore leaves none scheduled.
  _scheduler.CancelNotifications();
  for (const DailyChallenge::NotificationData& note : notifications) {
    _scheduler.SendNotification({.Id = note.Id,
                                 .Title = note.Title,
                                 .Body = note.Body,
                                 .LargeIcon = note.LargeIcon,
                                 .TimeToShow = note.TimeToShow});
  }
}

void DailyChallengeNotificationAdapter::OnSessionStateChanged(MirelSessionState state) {
  // Other session states leave the scheduled set as it is.
  if (state == MirelSessionState::started) NotificationsRequest();
}

}  // namespace plumbay
