// The game's side of the live-ops contract: facts about the player and the session for the module's start
// conditions, the game's screens that the module asks for, and the store of the module's per-event records.
// Level results reach the module through the sender's events, which the game's live-ops mode raises.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/routine_scope.h"
#include "game/features/simple_notifications_scheduler.h"
#include "modules/liveops/controller/live_ops_notifier.h"
#include "modules/liveops/integration/live_ops_initialization_data.h"

namespace plumbay {

class GameDataBase;
class GameProfileManager;
class IDataProvider;
class IMirelAppController;
class LiveOpsController;
enum class MirelSessionState;

class LiveOpsAppStateSender : public ILiveOpsAppStateSender {
 public:
  LiveOpsAppStateSender(std::shared_ptr<IMirelAppController> appController,
                        std::shared_ptr<GameProfileManager> gameProfile);

  bool IsTutorialComplete() const override;
  int SessionNumber() const override;
  int LevelsComplete() const override;
  DateTime InstallDate() const override;
  // Medals alone: they join the player's awards. No board offers a hint, so hints would be paid for nothing,
  // and postcards and the custom kinds have no place in the game.
  bool CanShowReward(LiveOpsRewardType type) const override { return type == LiveOpsRewardType::Medal; }
  void RequestLevelStart(const PlayRequestData& request) override { LevelStartRequested(request); }
  int GetContentSegment() const override { return 0; }
  bool ValidateLevelPack(std::string& error) override {
    error.clear();
    return true;
  }
  std::string GetBannerType() const override { return "standard"; }

  // The game's live-ops mode starts the level.
  Event<const PlayRequestData&> LevelStartRequested;

  // The live-ops mode's level events, each with the level's id; the game never knows the stage. Times go out
  // in whole seconds.
  void OnLevelStarted(const GameDataBase& level);
  void OnLevelProgressChanged(const GameDataBase& level);
  void OnLevelCompleted(const GameDataBase& level);
  void OnLevelFailed(const GameDataBase& level);

 private:
  std::shared_ptr<IMirelAppController> _appController;
  std::shared_ptr<GameProfileManager> _gameProfile;
  Connection _session;
};

// The game's screens as the module asks for them, all on the game's own window manager. The loading screen
// stands in while a tapped event's packs arrive; once they are there the event screen takes its place.
class LiveOpsUiAdapter : public ILiveOpsUiAdapter {
 public:
  // The wrapper hands the controller over once the module has started.
  void Init(Ref<LiveOpsController> controller) { _liveOpsController = std::move(controller); }

  void OpenStartScreen() override;
  void CloseStartScreen() override;
  void OpenLoadingScreen() override;
  // Only while the loading screen is open; back to the start screen when the event screen cannot open.
  void ReadyToShowEvent() override;
  // On the game's window manager: each button goes back, and the second one of the something-wrong alert then
  // opens the help centre.
  void OpenAlertPopup(LiveOpsAlertPopupType type) override;

  bool IsLoadingScreenOpened = false;

 private:
  Ref<LiveOpsController> _liveOpsController;
  static constexpr double DelayAfterOpenLink = 0.2;  // Real seconds.

  RoutineScope _routines;
};

// Each record under its type's name, "LiveOpsProgress_" and the id, and each such key once in a list, in the
// order of first writes, so that every record can be found again and deleted. The list is read once, when the
// collection is made, and written after each change.
class LiveOpsProgressCollection : public ILiveOpsProgressCollection {
 public:
  static constexpr char LiveOpsProgressKey[] = "LiveOpsProgress_";
  static constexpr char LiveOpsDataIdsKey[] = "LiveOpsProgressIdsKey";

  explicit LiveOpsProgressCollection(std::shared_ptr<IDataProvider> dataProvider);

  std::optional<std::string> GetProgressJson(std::string_view recordName, std::string_view id) const override;
  void SetProgressJson(std::string_view recordName, std::string_view id, const std::string& json) override;
  std::vector<std::string> GetAllJson(std::string_view recordName) const override;
  bool DeleteProgressJson(std::string_view recordName, std::string_view id) override;
  bool DeleteAll() override;
  void SaveInBackground(Action ended) override { _dataProvider->SaveInBackground(std::move(ended)); }

 private:
  std::optional<std::string> Read(const std::string& key) const;
  void StoreIds();

  std::shared_ptr<IDataProvider> _dataProvider;
  std::vector<std::string> _liveOpsIds;
};

// The live-ops reminders' own notification channel. It asks for reminders once the module is ready and at
// each session start; the wrapper answers with the current event's, and each new set replaces the one
// scheduled before, so that a request repeated at every start schedules no reminder twice.
class LiveOpsNotificationAdapter : public virtual Tracked {
 public:
  static constexpr const char* ChannelId = "liveops_notifications";
  static constexpr const char* ChannelName = "LiveOps notifications";

  LiveOpsNotificationAdapter(Service<IDataProvider> dataProvider, std::shared_ptr<IMirelAppController> app);
  ~LiveOpsNotificationAdapter() override;
  LiveOpsNotificationAdapter(const LiveOpsNotificationAdapter&) = delete;
  LiveOpsNotificationAdapter& operator=(const LiveOpsNotificationAdapter&) = delete;

  Event<> NotificationsRequest;
  void Initialize() { NotificationsRequest(); }
  void AddNotifications(const std::vector<NotificationData>& notifications);

 private:
  void OnSessionStateChanged(MirelSessionState state);

  SimpleNotificationsScheduler _scheduler;
  std::shared_ptr<IMirelAppController> _app;
};

}  // namespace plumbay
