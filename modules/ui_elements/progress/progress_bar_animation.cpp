/*
 * Drives a ring with two separate tweens: a one-second ticker that advances the count and the
 * label, and a linear fill that moves the arc. Play stores the counts and Animate builds both
 * tweens. Disabling kills the tweens but leaves the playing flag set, so OnEnabled can rebuild
 * them from the count reached.
 */
#include "modules/ui_elements/progress/progress_bar_animation.h"

namespace plumbay {

void ProgressBarAnimation::Describe(TypeBuilder<ProgressBarAnimation>& type) {
  type.Base<Behaviour>().Field("target", &ProgressBarAnimation::_target);
}

void ProgressBarAnimation::Play(int totalSeconds, int startSeconds) {
  _totalSeconds = totalSeconds;
  _currentSeconds = startSeconds;
  _target->SetProgress(CountedShare(), std::to_string(startSeconds));
  if (!_isAnimationPlaying && _target->Owner().IsActiveInHierarchy()) Animate();
}

void ProgressBarAnimation::UpdateCurrentValue(int currentSeconds) {
  _currentSeconds = currentSeconds;
  _fill.RestartWith(CountedShare(), 1, static_cast<float>(_totalSeconds));
}

void ProgressBarAnimation::UpdateMaximumValue(int totalSeconds) {
  if (totalSeconds <= _totalSeconds) return;
  // The exchange stores the new total and hands back the old one. With half of 60 seconds filled,
  // 30 are spent, so a new total of 90 leaves 60 for the rest of the arc.
  const float spent = _filledShare * static_cast<float>(std::exchange(_totalSeconds, totalSeconds));
  _fill.RestartWith(_filledShare, 1, static_cast<float>(totalSeconds) - spent);
}

void ProgressBarAnimation::Stop() {
  _isAnimationPlaying = false;
  KillAnimation();
}

void ProgressBarAnimation::OnEnabled() {
  if (_isAnimationPlaying && !_ticker.IsActive()) Animate();
}

float ProgressBarAnimation::CountedShare() const {
  // 15 of 60 gives 0.25. A total of 0 gives a full ring instead of a division by zero.
  return _totalSeconds > 0 ? static_cast<float>(_currentSeconds) / static_cast<float>(_totalSeconds) : 1;
}

void ProgressBarAnimation::Animate() {
  _ticker = Tweens::NewSequence(this).AppendInterval(1).AppendCallback([this] { Tick(); });
  _ticker.SetLoops(Endless).SetUnscaled();
  _filledShare = CountedShare();
  _fill = Tweens::Value(this, _filledShare, 1, static_cast<float>(_totalSeconds), [this](float share) {
            _target->SetProgressValue(_filledShare = share);
          }).SetEase(Ease::Linear);
  _isAnimationPlaying = true;
}

void ProgressBarAnimation::Tick() {
  // Listeners run before the comparison below, so one that raises the total on the last second
  // keeps the count going.
  OnCurrentSeconds(++_currentSeconds);
  _target->SetTextValue(std::to_string(_currentSeconds));
  if (_currentSeconds == _totalSeconds) Stop();
}

void ProgressBarAnimation::KillAnimation() {
  _fill.Kill();
  _ticker.Kill();
}

}  // namespace plumbay
