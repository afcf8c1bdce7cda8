// Transitions that slide one window over, or off, another. Phones use these.
#pragma once

#include "engine/ui/graphics/graphic.h"
#include "modules/ui/windows/window_contracts.h"

namespace plumbay {

namespace AnimationUtils {
inline Curve CreateCurve(float x1, float y1, float x2, float y2) {
  return Curve::CubicBezier(x1, y1, x2, y2);
}
}  // namespace AnimationUtils

enum class MirelTransitionType { Forward, Back };
enum class MirelTransitionDirection { FromLeftToRight, FromRightToLeft, UpToDown, DownToUp };

// The standard slide: 0.3 s of real time.
class MirelTransition : public IWindowTransition {
 public:
  static constexpr float AnimationDuration = 0.3f;
  static Curve StandardCurve() { return AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1); }

  MirelTransition(MirelTransitionType type, MirelTransitionDirection direction)
      : _type(type), _direction(direction) {}
  void Transition(SceneObject& oldWindow, SceneObject& newWindow, Action onComplete) override;

 protected:
  MirelTransitionType _type;
  MirelTransitionDirection _direction;
};

// Also darkens the window underneath.
class MirelTransitionWithFading : public MirelTransition {
 public:
  using MirelTransition::MirelTransition;
  void Transition(SceneObject& oldWindow, SceneObject& newWindow, Action onComplete) override;
};

// Beside a window's root: names the part that slides (contentRect) and the inactive graphic that darkens it
// (contentBlackout), whose own alpha is the full darkening.
class TransitionWindowBehaviour : public Behaviour {
 public:
  static void Describe(TypeBuilder<TransitionWindowBehaviour>& type);

  RectTransform& GetContent() const { return *_contentRect; }
  void PlayContentBlackoutFade(MirelTransitionType type, float duration, const Curve& curve);
  void DisableBlackout() { _contentBlackout->Owner().SetActive(false); }

 private:
  Ref<RectTransform> _contentRect;
  Ref<Graphic> _contentBlackout;
};

enum class VSwipeAnimationType { FromLeftToRight, FromRightToLeft, Down, DownUp };

// Plain slides of whole windows, on game time.
class WindowSwipeTransitionForward : public IWindowTransition {
 public:
  WindowSwipeTransitionForward(VSwipeAnimationType type, float duration)
      : _animationType(type), _duration(duration) {}
  void Transition(SceneObject& oldWindow, SceneObject& newWindow, Action onComplete) override;

 private:
  VSwipeAnimationType _animationType;
  float _duration;
};

class WindowSwipeTransitionBack : public IWindowTransition {
 public:
  WindowSwipeTransitionBack(VSwipeAnimationType type, float duration)
      : _animationType(type), _duration(duration) {}
  void Transition(SceneObject& oldWindow, SceneObject& newWindow, Action onComplete) override;

 private:
  VSwipeAnimationType _animationType;
  float _duration;
};

}  // namespace plumbay
