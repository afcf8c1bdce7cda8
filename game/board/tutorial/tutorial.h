// A new player's first three drops. Each step names the one stack that can be picked up and the one cell that
// takes it, and a pointing hand shows the way. After the third, the level goes on under the ordinary rules.
#pragma once

#include "game/board/players/player_controllers.h"

namespace plumbay {

class GameProfileManager;
class Graphic;

class TutorialHandAnimation : public Component {
 public:
  static void Describe(TypeBuilder<TutorialHandAnimation>& type);

  // Loops until stopped. Both points are shares of the screen.
  void ShowAnimation(Vector2 from, Vector2 to);
  void StopAnimation();

 private:
  void OnDisabled() override { _animationSequence.Kill(); }

  Ref<Graphic> _handImage;
  Tween _animationSequence;
};

class TutorialController : public virtual Tracked {
 public:
  TutorialController(std::shared_ptr<GameProfileManager> profile, Ref<GameFieldView> field,
                     Ref<HudController> hud, Ref<CameraController> cameras,
                     Ref<TutorialHandAnimation> handAnimation);

  // Raised after the profile has recorded it.
  Event<> TutorialFinished;

  void Guide(InputPlayerController& player);
  // The pointing hand follows the layout.
  void Refresh();

 private:
  bool IsOver() const;
  void BeginStep();
  void IncrementTutorialStep();
  void OfferStack() const;
  void OnIdle();
  void OnDragging();

  std::shared_ptr<GameProfileManager> _gameProfileManager;
  Ref<GameFieldView> _field;
  Ref<HudController> _hudController;
  Ref<CameraController> _cameraController;
  Ref<TutorialHandAnimation> _handAnimation;
  Ref<InputPlayerController> _player;
  std::size_t _step = 0;
  bool _isIdle = false;
};

}  // namespace plumbay
