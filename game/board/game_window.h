// What the board needs of the screen that it is played in.
#pragma once

#include <memory>
#include <string>

#include "engine/tween/tween.h"
#include "game/rules/players.h"

namespace plumbay {

class HudController;
class WinScreenField;

enum class MovableViewType { GameField, PlayerHand, BotHand };

class IGameWindow : public virtual Tracked {
 public:
  virtual void Initialize(std::shared_ptr<IScoresManager> scoresManager, Action onBack,
                          Ref<HudController> hudController) = 0;
  virtual void UpdateBannerHeight() = 0;
  // In shares of the screen.
  virtual Rect GetViewRect(MovableViewType type) = 0;
  virtual Sequence GetHighlightPlayerAnimation(PlayerType playerType) = 0;

  // The advert that may interrupt play.
  virtual bool IsReadyToShowInterOnProgress(std::string& reason) = 0;
  virtual void ShowInterOnProgress(Action onDone) = 0;
  virtual void ShowInterNotReady() = 0;

  // The steps of a level's end.
  virtual void FinishGame(WinnerType winner) = 0;
  virtual Routine PlayProgressBarWinAnimation(WinnerType winner) = 0;
  virtual void PlayProgressBarFadeAnimation() = 0;
  virtual Routine ShowGoalAchievedWindow() = 0;
  virtual void HideGoalAchievedWindow() = 0;
  virtual Routine ShowNoMoreMovesPopup() = 0;
  virtual void HideNoMoreMovesPopup() = 0;
  virtual Routine PlayWhiteFadeIn() = 0;
  virtual void ShowWinAnimationSingle(Ref<WinScreenField> field, WinnerType winner) = 0;
  virtual void ShowWinScreenMulti(WinnerType winner) = 0;
};

}  // namespace plumbay
