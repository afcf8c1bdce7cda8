/*
 * Builds the slides and the shade fade used by the transitions; callers of the slides choose the
 * easing and the clock.
 */
#include "modules/ui/transitions/motions.h"

namespace plumbay {

Tween SlideIn(RectTransform& content, Vector2 from, float seconds, Action onComplete) {
  content.SetAnchoredPosition(from);
  return content.AnchoredMoveTo({0, 0}, seconds).OnComplete(std::move(onComplete));
}

Tween SlideOut(RectTransform& content, Vector2 to, float seconds, Action onComplete) {
  return content.AnchoredMoveTo(to, seconds).OnComplete([&content, onComplete = std::move(onComplete)] {
    // Completion first, then the move; the other way round the window could jump back into view.
    onComplete();
    content.SetAnchoredPosition({0, 0});
  });
}

void FadeShade(Graphic& shade, MirelTransitionType type, float seconds, const Curve& curve,
               bool staysActive) {
  // A fade that is still running has the graphic at some other alpha.
  Tweens::KillAllOf(shade, Finish::Complete);
  // Read after an earlier fade has finished, so it is the graphic's own alpha: 0.6 means 0 to 0.6
  // forward and 0.6 to 0 back.
  const float full = shade.Alpha();
  const bool forward = type == MirelTransitionType::Forward;
  shade.Owner().SetActive(true);
  if (forward) shade.SetAlpha(0);
  shade.FadeTo(forward ? full : 0, seconds)
      .SetEase(curve)
      .SetUnscaled()
      .OnComplete([&shade, full, staysActive] {
        shade.SetAlpha(full);
        if (!staysActive) shade.Owner().SetActive(false);
      });
}

}  // namespace plumbay
