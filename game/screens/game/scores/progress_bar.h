// A bar that its material draws, with a highlight that sweeps along whenever it grows. It needs its size, so
// a value given before its first layout waits for it.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace plumbay {

class Image;
class RectTransform;

class ProgressBar : public Behaviour {
 public:
  static void Describe(TypeBuilder<ProgressBar>& type);

  void SetProgress(float progress, bool shouldAnimate);
  // As now drawn.
  float FillAmount() const;

 private:
  void OnEnabled() override;
  Routine Initialize();
  void SetProgressAnimated(float progress, float dotX);
  void SetProgressInstant(float progress, float dotX);
  void SetFillAndDot(float progress, float dotX);
  ValueTween<float> MaterialTo(std::string_view name, float value);

  Ref<Image> _progressLine;
  Ref<RectTransform> _progressDotDynamicRectTransform;  // Travels with the fill; optional.
  Ref<RectTransform> _progressDotStaticRectTransform;   // Waits at the far end.
  bool _isInvertedDirection = false;

  Tween _animationSequence;
  float _dynamicDotPathLength = 0;
  bool _isInitialized = false;
  float _progressPending = 0;
};

}  // namespace plumbay
