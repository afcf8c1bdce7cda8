// The steps that sliding and modal transitions share.
#pragma once

#include "modules/ui/transitions/slide_transitions.h"

namespace plumbay {

// From an offset to its place.
Tween SlideIn(RectTransform& content, Vector2 from, float seconds, Action onComplete);
// To an offset; after the completion, which hides it, it is put back in its place.
Tween SlideOut(RectTransform& content, Vector2 to, float seconds, Action onComplete);

// On real time, with the standard curve.
inline Tween Standard(const Tween& tween) {
  return tween.SetEase(MirelTransition::StandardCurve()).SetUnscaled();
}

// Forward fades a darkening graphic in to its own alpha, Back out from it. Afterwards it has that alpha
// again.
void FadeShade(Graphic& shade, MirelTransitionType type, float seconds, const Curve& curve, bool staysActive);

}  // namespace plumbay
