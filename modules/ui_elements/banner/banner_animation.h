// How a banner comes and goes. Starting a transition first takes the running one to its end, so every
// callback runs exactly once. Callbacks may be empty.
#pragma once

#include "engine/ui/canvas/canvas_group.h"

namespace plumbay {

class IBannerAnimation {
 public:
  virtual ~IBannerAnimation() = default;

  virtual void Show(bool animated, Action callback) = 0;
  virtual void Hide(bool animated, Action callback) = 0;
  virtual void DoFinalize() = 0;
};

// Shrinks into place while fading in, and fades out, on real time. Meanwhile the pointer passes through.
class DefaultBannerAnimation : public IBannerAnimation, public virtual Tracked {
 public:
  // In seconds; Global<Durations>() holds those of all banners.
  struct Durations {
    float AnimationHideLoadingBanner = 0.8f;
    float AnimationShowBanner = 0.8f;
  };

  // Without a group it takes the first in the banner. If there is none, nothing fades.
  DefaultBannerAnimation(const Ref<SceneObject>& banner, const Ref<CanvasGroup>& canvasGroup);

  void Show(bool animated, Action callback) override;
  void Hide(bool animated, Action callback) override;
  void DoFinalize() override { _sequence.Kill(Finish::Complete); }
  // Fades out, swaps two of the banner's children, and fades in again.
  void ChangeView(const Ref<SceneObject>& from, const Ref<SceneObject>& to, Action activateToObject,
                  Action callback);

 private:
  Sequence NewTransition(Action onComplete);
  Action EndAs(bool shown, Action callback);

  Ref<SceneObject> _banner;
  Ref<CanvasGroup> _canvasGroup;
  Tween _sequence;
};

}  // namespace plumbay
