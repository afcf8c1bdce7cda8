// The game screen. The board drives it through IGameWindow; it tells the game mode and the analytics how the
// level goes, keeps the level's time, and runs the advert that may interrupt play.
#pragma once

#include "game/data/level/timer.h"
#include "game/rules/constants.h"
#include "game/screens/game/game_window_view.h"
#include "game/services/screens/game_window.h"
#include "modules/core/context/service.h"
#include "modules/ui/windows/window_controller.h"

namespace plumbay {

class GameDataBase;
class GameProfileManager;
class IGameModeController;
class MirelAppController;
class MirelHelpDesk;
class PlumbayAdsManager;
class SoundManager;
class WinScreenField;
enum class AdState;

class GameWindowController : public AbstractWindowController<GameWindowView>, public IGameWindow {
 public:
  GameWindowController();

  std::string ScreenId() const override { return Constants::ScreenId::GameScreen; }

  void Initialize(std::shared_ptr<IScoresManager> scoresManager, Action onBack,
                  Ref<IBoardControls> board) override;
  void UpdateBannerHeight() override;
  Rect GetViewRect(MovableViewType type) override;
  Sequence GetHighlightPlayerAnimation(PlayerType playerType) override {
    return _view->HighlightPlayer(playerType);
  }

  // `reason` becomes "disabled", "condition" or one of the ads manager's.
  bool IsReadyToShowInterOnProgress(std::string& reason) override;
  void ShowInterOnProgress(Action onDone) override;
  void ShowInterNotReady() override;

  void FinishGame(WinnerType winner) override;
  Ref<IBoardPicture> CreateBoardPicture(const Rect& rect, std::shared_ptr<RenderTexture> texture) override;
  Routine PlayProgressBarWinAnimation(WinnerType winner) override {
    return _view->PlayProgressBarWinAnimation(winner);
  }
  void PlayProgressBarFadeAnimation() override;
  Routine ShowGoalAchievedWindow() override;
  void HideGoalAchievedWindow() override { _view->HideGoalAchievedWindow(); }
  Routine ShowNoMoreMovesPopup() override { return _view->ShowNoMoreMovesPopup(); }
  void HideNoMoreMovesPopup() override { _view->HideNoMoreMovesPopup(); }
  Routine PlayWhiteFadeIn() override { return _view->PlayWhiteFadeIn(); }
  void ShowWinAnimationSingle(Ref<IBoardPicture> picture, WinnerType winner) override;
  void ShowWinScreenMulti(WinnerType winner) override;

 private:
  void OnInit() override;
  void OnShow(bool playAnimation, Action onComplete) override;
  void OnHide(bool playAnimation, Action onComplete) override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;

  void Back();
  void Settings();
  Action EscapeAction();
  void RefreshEscape();
  void OnTimerTick(float time);
  void OnEngineFocusChanged(bool hasFocus);
  void OnUnreadMessagesChanged(int count);
  void OnInterludeFinished();
  void OnInterstitialChanged(AdState state);
  void ShowBanner();
  void OpenWinScreen(Ref<WinScreenField> field, PlayerModeType mode, WinnerType winner);

  Service<MirelAppController> _mirelAppController;
  Service<PlumbayAdsManager> _adsManager;
  Service<IGameModeController> _gameModeController;
  Service<SoundManager> _soundManager;
  Service<ILocalizationController> _localizationController;
  Service<GameProfileManager> _gameProfileManager;
  Service<MirelHelpDesk> _helpDesk;

  std::shared_ptr<GameDataBase> _gameData;
  std::shared_ptr<IScoresManager> _scoresManager;
  Ref<IBoardControls> _board;
  Action _onBack;
  Timer _timer{1};
  float _actualProgress = 0;  // As it was when the screen was shown; a level that is left keeps this.
  bool _isOver = false;       // Finished or left.
  bool _isAnimationForInterStarted = false;  // Until the advert closes.
  Action _onInterstitialClosed;
};

}  // namespace plumbay
