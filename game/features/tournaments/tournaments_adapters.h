// The game's side of the tournaments module: who the player is and which level results count, when a
// tournament pop-up may cover the screen, the button click, and where each tournament's progress is kept.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "modules/core/context/service.h"
#include "modules/tournaments/contract.h"
#include "modules/tournaments/controllers/ui_controller.h"

namespace plumbay {

class IDataProvider;
class IMirelAppController;
class IMirelUtils;
class IWindowController;
class SoundManager;
class TournamentsController;
class WindowsManager;

class TournamentsUiAdapter : public ITournamentsUiAdapter, public Tracked {
 public:
  static constexpr std::string_view LeaderboardScreenName = "tournaments_leaderboards";
  static constexpr std::string_view CalibrationScreenName = "tournaments_calibration";

  void Init(TournamentsController* controller);

  // The current scene's windows manager.
  IWindowsManager* GetWindowsManager() override;
  // A pop-up shows at once over the main menu; elsewhere it waits for ShowPendingPopUp.
  void RequestShowPopUp() override;
  void CancelRequestShowPopup() override { _isShowRequest = false; }

  bool HasPendingRequest() const { return _isShowRequest; }
  PopUpType PendingType() const { return _popUpType; }
  void ShowPendingPopUp();
  void OnShowPopUpRequested(PopUpType type);
  bool CanShowPopUpOnMenuScene();
  bool CanShowPopUpOnGameScene();
  // A tournament's boards, calibration screen or tutorial is the shown top window.
  bool IsAnyTournamentWindowOpened();

  // Dark status bar, and the tournaments' screens asked to go.
  void CloseTournamentsUI();

  // Runs when a tournament screen closes; nothing sets it yet.
  std::function<void()> OnTournamentsClose;
  Event<> HideTournamentsUI;

 private:
  void OnWindowClosed(IWindowController& controller, WindowsManager& windowsManager);
  Ref<IWindowController> ShownTop();

  Service<IMirelUtils> _mirelUtils;
  TournamentsController* _tournamentsController = nullptr;
  PopUpType _popUpType = PopUpType::CalibrationPassed;
  bool _isShowRequest = false;
};

class TournamentsAppStateSender : public ITournamentsAppStateSender {
 public:
  // The player is the app's user: the user id is the token, and there is no name.
  void Init(const IMirelAppController& appController);

  std::optional<AuthUserInfo> GetAuthUserInfo() const override { return _authUserInfo; }
  void SetAuthUserInfo(std::optional<AuthUserInfo> info) { _authUserInfo = std::move(info); }
  // The game has no score groups.
  int ScoreGroup() const override { return -1; }

  // As the main menu's play button: the stored level goes on, else a new one starts.
  void PlayLevelRequested(Rect rect) override;
  // The default mode's wins, which are the tournament's games.
  std::optional<int> WonLevels() const override;
  void LevelCompleted(int score) { OnLevelCompleted(score); }
  void ShowPendingPopUp();

  std::shared_ptr<TournamentsUiAdapter> UiAdapter;

 private:
  std::optional<AuthUserInfo> _authUserInfo;
};

class TournamentsSoundsAdapter : public ITournamentsSoundsAdapter {
 public:
  explicit TournamentsSoundsAdapter(std::shared_ptr<SoundManager> soundManager)
      : _soundManager(std::move(soundManager)) {}
  void SoundRequested(TournamnetsSoundPlacement placement) override;

 private:
  std::shared_ptr<SoundManager> _soundManager;
};

// Each tournament's record under the record type's name, "TournamentsProgress_" and the tournament id.
class TournamentsProgressCollection : public ITournamentsProgressCollection {
 public:
  static constexpr std::string_view TournamentsProgressKey = "TournamentsProgress_";

  explicit TournamentsProgressCollection(std::shared_ptr<IDataProvider> dataProvider)
      : _dataProvider(std::move(dataProvider)) {}

  static std::string KeyOf(const std::string& id);
  // None for a record that is missing or unreadable.
  std::optional<TournamentsEventProgress> GetProgress(const std::string& id) const override;
  void SetProgress(const std::string& id, const TournamentsEventProgress& progress) override;
  bool DeleteProgress(const std::string& id) override;
  void SaveInBackground(Action ended) override;

 private:
  std::shared_ptr<IDataProvider> _dataProvider;
};

}  // namespace plumbay
