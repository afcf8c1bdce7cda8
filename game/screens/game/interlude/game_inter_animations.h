// A word of praise and a small performing face, which soften the advert that interrupts a level. The faces
// take turns, also across runs.
#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace plumbay {

class BaseGameInterAnimator;
class CanvasGroup;
class GameProfileManager;
class LocalizedTextField;

class GameInterAnimations : public Behaviour {
 public:
  using Started = std::function<void(std::string_view faceName)>;

  static void Describe(TypeBuilder<GameInterAnimations>& type);

  void Init();
  // Deactivates its own object afterwards. `onStarted` may be empty.
  void Show(Action onFinished, const Started& onStarted);

 private:
  void OnDisabled() override { _showSequence.Kill(); }

  int AdvanceLastPlayedIdx();
  void SetupAnimation();
  void PlayShow();
  void PlayHide();
  void Finish();

  Ref<CanvasGroup> _container;
  std::vector<LazyRef<BaseGameInterAnimator>> _animationsTemplates;
  Ref<SceneObject> _animationsParent, _particles;
  Ref<LocalizedTextField> _title;

  std::map<int, Ref<BaseGameInterAnimator>> _animations;  // By their template's index.
  Ref<GameProfileManager> _gameProfileManager;
  Tween _showSequence;
  Ref<BaseGameInterAnimator> _animation;
  Action _callback;
};

}  // namespace plumbay
