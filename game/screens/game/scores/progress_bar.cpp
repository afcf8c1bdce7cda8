/*
 * Draws progress through float properties of the line's material and moves an optional dot along
 * with the fill. Until the bar has been measured, SetProgress only stores its value, and the
 * Initialize routine applies the latest one without animation. After that, a value is clamped and
 * either set at once or tweened together with the dot and a sweeping highlight.
 */
#include "game/screens/game/scores/progress_bar.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/type_table.h"
#include "engine/render/material.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "game/rules/constants.h"
#include "game/screens/kit/design_constants.h"

namespace plumbay {
namespace {

constexpr std::string_view LogTag = "[ProgressBar]";
constexpr std::string_view FillProperty = "_FillAmount";
constexpr std::string_view HighlightProperty = "_HighlightPosition";
constexpr std::string_view AspectProperty = "_AspectRatio";

constexpr float FillSeconds = Constants::Animations::ProgressBarTime;
// The band starts and ends outside the bar.
constexpr float SweepStart = -0.3f;
constexpr float SweepEnd = 1.3f;
constexpr float HighlightParked = -1;

}  // namespace

void ProgressBar::Describe(TypeBuilder<ProgressBar>& type) {
  type.Base<Behaviour>()
      .Field("progressLine", &ProgressBar::_progressLine)
      .OptionalField("dynamicDot", &ProgressBar::_progressDotDynamicRectTransform)
      .Field("staticDot", &ProgressBar::_progressDotStaticRectTransform)
      .Field("isInvertedDirection", &ProgressBar::_isInvertedDirection);
}

void ProgressBar::OnEnabled() {
  if (!_isInitialized) StartRoutine(Initialize());
}

Routine ProgressBar::Initialize() {
  co_await NextFrame();
  // The measurements below need the final rectangle, so pending layout is carried out first.
  Layout::RebuildDirty();
  const Vector2 size = _progressLine->Rectangle().Size();
  // The check avoids dividing by a zero width. A bar of 300 by 30 gives 0.1.
  if (size.x > 0) _progressLine->OwnMaterial().SetFloat(AspectProperty, size.y / size.x);
  Log::Info(Format("{0} size: {1}x{2}", LogTag, size.x, size.y));
  if (_progressDotDynamicRectTransform) {
    // Half of each dot's width comes off the path: a bar of 300 with dots of 20 and 30 leaves 275.
    _dynamicDotPathLength =
        size.x - (_progressDotDynamicRectTransform->Width() + _progressDotStaticRectTransform->Width()) / 2;
  }
  // Must be set before the call below, which would otherwise only store the pending value again.
  _isInitialized = true;
  SetProgress(_progressPending, /*shouldAnimate=*/false);
}

float ProgressBar::FillAmount() const { return _progressLine->OwnMaterial().GetFloat(FillProperty); }

void ProgressBar::SetProgress(float progress, bool shouldAnimate) {
  if (!_isInitialized) {
    _progressPending = progress;
    return;
  }
  if (progress == 0) return SetFillAndDot(0, 0);

  progress = Clamp01(progress);
  // An inverted bar moves its dot the other way: at 0.4 of a path of 275 the offset is 110, or
  // -110 when inverted.
  const float dotX = progress * (_isInvertedDirection ? -_dynamicDotPathLength : _dynamicDotPathLength);
  if (shouldAnimate) {
    SetProgressAnimated(progress, dotX);
  } else {
    SetProgressInstant(progress, dotX);
  }
}

void ProgressBar::SetProgressAnimated(float progress, float dotX) {
  _animationSequence.Kill();
  // The highlight crosses in the direction of the fill. The fill tween names no start, so it
  // continues from what the material now holds, and all parts last FillSeconds.
  const Sequence sequence =
      Tweens::NewSequence(this)
          .Join(MaterialTo(HighlightProperty, _isInvertedDirection ? SweepStart : SweepEnd)
                    .From(_isInvertedDirection ? SweepEnd : SweepStart)
                    .SetEase(DesignConstants::CurveEaseOut))
          .Join(MaterialTo(FillProperty, progress).SetEase(DesignConstants::CurveDefault));
  if (_progressDotDynamicRectTransform) {
    sequence.Join(_progressDotDynamicRectTransform->AnchoredMoveXTo(dotX, FillSeconds));
  }
  _animationSequence = sequence;
}

void ProgressBar::SetProgressInstant(float progress, float dotX) {
  // One still running would carry the bar back to its older value.
  _animationSequence.Kill();
  SetFillAndDot(progress, dotX);
  // This lies outside the sweep's range of -0.3 to 1.3, so a sweep cut short leaves no band on the
  // bar.
  _progressLine->OwnMaterial().SetFloat(HighlightProperty, HighlightParked);
}

void ProgressBar::SetFillAndDot(float progress, float dotX) {
  _progressLine->OwnMaterial().SetFloat(FillProperty, progress);
  if (_progressDotDynamicRectTransform) _progressDotDynamicRectTransform->SetAnchoredPosition({dotX, 0});
}

// Both lambdas keep the name as a view, so its characters must outlive the tween, as the constants
// above do.
ValueTween<float> ProgressBar::MaterialTo(std::string_view name, float value) {
  return Tweens::To<float>(
      this, [this, name] { return _progressLine->OwnMaterial().GetFloat(name); },
      [this, name](float now) { _progressLine->OwnMaterial().SetFloat(name, now); }, value, FillSeconds);
}

}  // namespace plumbay
