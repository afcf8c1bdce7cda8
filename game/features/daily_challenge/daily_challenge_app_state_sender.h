// The game's answer to the daily challenge: it starts the day's level, raises that level's events for the
// module, shows the module's error popups and closes the module's screens when the game takes over again.
// A day's level is named by the month pack's title list and ships in the game's own settings package, outside
// the sequence; a title the package lacks starts nothing, leaves the module's windows open and tells the
// player that the day cannot be played.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/services/scenes/scene_helper.h"
#include "modules/core/context/service.h"
#include "modules/dailychallenge/controller/daily_challenge_app_state_sender.h"

namespace plumbay {

class DailyChallengeController;
class GameModeController;
class IMirelAppController;
class IMirelHelpDesk;
class SoundManager;
class UserProfileManager;

class DailyChallengeAppStateSender : public IDailyChallengeAppStateSender {
 public:
  DailyChallengeAppStateSender(std::shared_ptr<IMirelUtils> utils, std::shared_ptr<IMirelAppController> app,
                               std::shared_ptr<IMirelHelpDesk> helpDesk,
                               const std::shared_ptr<GameModeController>& gameModeController,
                               std::shared_ptr<UserProfileManager> userProfile,
                               const std::shared_ptr<DailyChallengeController>& controller);

  // The month pack's text asset that lists its days' level titles: "dc03_2024" for March 2024.
  static std::string TitlesAssetName(DateTime date);
  // The level title of that day in the list, if it names one.
  static std::optional<std::string> FindTitle(std::string_view titles, DateTime date);
  static std::string FallbackTitle(DateTime date);

  int SessionNumber() const override;
  bool IsSound() const override;
  // The number of the player's next level, as the menu shows it.
  std::string UserLevel() const override;
  // The board of the daily level last started; empty before the first.
  std::string LevelId() const override { return _levelId; }

  void RequestLevelStart(DateTime date, float progress, DailyChallengeAnalytics::PlayClickSource source,
                         bool isLocal) override;
  void RequestLevelStartError(DateTime date, const MirelPopupData& popupData,
                              const IFallbackData& fallbackData,
                              const Ref<IWindowsManager>& windowsManager) override;
  void SetStatusBarState(StatusBarStyle style, bool isEnable) override;
  void OnTabBarClick(TabBarButtonType type) override;
  void OnBackEscape() override;
  void OnMonthProgressChanged(DateTime /*monthDate*/, int /*completedDays*/) override {}
  void OnCompletedMonth(DateTime /*monthDate*/) override {}
  std::vector<TabBarButtonType> GetTabBarButtons() const override;
  void CloseProjectUI() override;
  void ShowLoadingScreen(Action onLoadingScreenClosed) override;
  void CloseLoadingScreen() override;

  // Called by the daily-challenge mode with the level's progress; the day is that of the last request.
  void OnLevelStarted(DateTime date, float progress, DailyChallengeAnalytics::PlayClickSource source);
  void OnLevelProgressChanged(DateTime date, float progress);
  void OnLevelCompleted(DateTime date, float progress);
  void OnLevelFailed(DateTime date, float progress);
  void OnCloseDailyUI() { CloseDailyUI(); }

  DateTime CurrentDate;
  float CurrentProgress = 0;
  DailyChallengeAnalytics::PlayClickSource PlayClickSource = DailyChallengeAnalytics::PlayClickSource::banner;

 private:
  void OnDailyUIClosed();
  void OpenMenu();
  void OpenMeOnceOnTheMenu(ProjectScenes scene);
  // False when the day's level could not start.
  bool StartLevel(const std::string& levelId);
  void ReportUnplayableDay(const DailyChallengeController& controller, DateTime date);

  std::shared_ptr<IMirelUtils> _mirelUtils;
  std::shared_ptr<IMirelAppController> _mirelAppController;
  std::shared_ptr<IMirelHelpDesk> _mirelHelpDesk;
  // Its daily mode holds the controller that holds this sender: held weakly for the same reason.
  std::weak_ptr<GameModeController> _gameModeController;
  std::shared_ptr<UserProfileManager> _userProfileManager;
  // The controller holds this sender: a strong reference back would keep both alive for good.
  std::weak_ptr<DailyChallengeController> _controller;
  Service<SoundManager> _soundManager;
  std::string _levelId;
};

}  // namespace plumbay
