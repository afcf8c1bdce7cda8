// The board and the game screen each call the other, and meet only through these interfaces.
#pragma once

#include "engine/scene/routine.h"
#include "engine/tween/tween.h"
#include "game/rules/players.h"

namespace plumbay {

class RenderTexture;

enum class MovableViewType { GameField, PlayerHand, BotHand };

// What the screen may do to the board.
class IBoardControls : public virtual Tracked {
 public:
  // Holds the rotation and the hand for an advert.
  virtual void SetInterstitialLock(bool isLocked) = 0;
  virtual void SetDraggingCameraEnabled(bool isEnabled) = 0;
};

// The picture of the final board, which stands in for the board once its cameras are off.
class IBoardPicture : public virtual Tracked {
 public:
  virtual void ScaleToFitScreen() = 0;
  // It is invisible until then.
  virtual Routine PlayFadeInAnimation() = 0;
};

// The advert that interrupts a level.
class IInterOnProgressWrapper : public virtual Tracked {
 public:
  virtual bool IsReadyToShowInterOnProgress(std::string& reason) = 0;
  // `onDone` runs when play may go on, whether or not an advert was shown.
  virtual void ShowInterOnProgress(Action onDone) = 0;
  virtual void ShowInterNotReady() = 0;
};

class IGameWindow : public IInterOnProgressWrapper {
 public:
  // Straight after the window is opened. `onBack` runs when the player leaves the level.
  virtual void Initialize(std::shared_ptr<IScoresManager> scoresManager, Action onBack,
                          Ref<IBoardControls> board) = 0;
  virtual void UpdateBannerHeight() = 0;
  // In shares of the screen, from its bottom left.
  virtual Rect GetViewRect(MovableViewType type) = 0;
  // Empty when playing alone.
  virtual Sequence GetHighlightPlayerAnimation(PlayerType playerType) = 0;

  // The steps of a level's end.
  virtual void FinishGame(WinnerType winner) = 0;
  // A square as large as the rectangle's longer side, centred on its x and y; in canvas units from the bottom
  // left.
  virtual Ref<IBoardPicture> CreateBoardPicture(const Rect& rect, std::shared_ptr<RenderTexture> texture) = 0;
  virtual Routine PlayProgressBarWinAnimation(WinnerType winner) = 0;
  virtual void PlayProgressBarFadeAnimation() = 0;
  virtual Routine ShowGoalAchievedWindow() = 0;
  virtual void HideGoalAchievedWindow() = 0;
  virtual Routine ShowNoMoreMovesPopup() = 0;
  virtual void HideNoMoreMovesPopup() = 0;
  virtual Routine PlayWhiteFadeIn() = 0;
  virtual void ShowWinAnimationSingle(Ref<IBoardPicture> picture, WinnerType winner) = 0;
  virtual void ShowWinScreenMulti(WinnerType winner) = 0;
};

}  // namespace plumbay
