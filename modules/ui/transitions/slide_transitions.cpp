/*
 * Slides windows over or off one another, and can darken the one underneath. A heading scaled by
 * the size of the old window gives the travel: a window coming in starts at minus the travel and
 * ends at 0, while one going out moves to plus the travel. The standard slides run on real time
 * and move the content named by TransitionWindowBehaviour, if there is one; the swipes move whole
 * windows on game time.
 */
#include "modules/ui/transitions/slide_transitions.h"

#include "modules/ui/transitions/motions.h"

namespace plumbay {
namespace {

RectTransform& ContentOf(SceneObject& window) {
  const auto behaviour = window.GetComponent<TransitionWindowBehaviour>();
  return behaviour ? behaviour->GetContent() : RectOf(window);
}

// The way the moving window travels.
Vector2 HeadingOf(MirelTransitionDirection direction) {
  // In the order of the enumerators, which serve as indices. For FromRightToLeft the heading is
  // (-1, 0), so with a window 400 wide the new one enters from x = 400.
  constexpr Vector2 Headings[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
  return Headings[static_cast<int>(direction)];
}

Vector2 HeadingOf(VSwipeAnimationType type) {
  // Down heads for positive y: coming in, the window rises from below, and going back it leaves
  // upwards.
  constexpr Vector2 Headings[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  return Headings[static_cast<int>(type)];
}

}  // namespace

void MirelTransition::Transition(SceneObject& oldWindow, SceneObject& newWindow, Action onComplete) {
  const Vector2 travel = HeadingOf(_direction) * ContentOf(oldWindow).Size();
  if (_type == MirelTransitionType::Forward) {
    Standard(SlideIn(ContentOf(newWindow), -travel, AnimationDuration, std::move(onComplete)));
  } else {
    // In front, so it is seen sliding off the window it uncovers.
    oldWindow.SetAsLastSibling();
    Standard(SlideOut(ContentOf(oldWindow), travel, AnimationDuration, std::move(onComplete)));
  }
}

void MirelTransitionWithFading::Transition(SceneObject& oldWindow, SceneObject& newWindow,
                                           Action onComplete) {
  MirelTransition::Transition(oldWindow, newWindow, std::move(onComplete));
  const SceneObject& underneath = _type == MirelTransitionType::Forward ? oldWindow : newWindow;
  // Without the behaviour the slide plays with no darkening.
  if (const auto behaviour = underneath.GetComponent<TransitionWindowBehaviour>()) {
    behaviour->PlayContentBlackoutFade(_type, AnimationDuration, StandardCurve());
  }
}

void TransitionWindowBehaviour::Describe(TypeBuilder<TransitionWindowBehaviour>& type) {
  type.Base<Behaviour>()
      .Field("contentRect", &TransitionWindowBehaviour::_contentRect)
      .Field("contentBlackout", &TransitionWindowBehaviour::_contentBlackout);
}

void TransitionWindowBehaviour::PlayContentBlackoutFade(MirelTransitionType type, float duration,
                                                        const Curve& curve) {
  FadeShade(*_contentBlackout, type, duration, curve, /*staysActive=*/false);
}

void WindowSwipeTransitionForward::Transition(SceneObject& oldWindow, SceneObject& newWindow,
                                              Action onComplete) {
  const Vector2 travel = HeadingOf(_animationType) * RectOf(oldWindow).Size();
  SlideIn(RectOf(newWindow), -travel, _duration, std::move(onComplete)).SetEase(Ease::OutQuart);
}

void WindowSwipeTransitionBack::Transition(SceneObject& oldWindow, SceneObject& /*newWindow*/,
                                           Action onComplete) {
  oldWindow.SetAsLastSibling();
  const Vector2 travel = HeadingOf(_animationType) * RectOf(oldWindow).Size();
  SlideOut(RectOf(oldWindow), travel, _duration, std::move(onComplete)).SetEase(Ease::OutQuart);
}

}  // namespace plumbay
