// Makes a progress ring count seconds. The count runs on real time and the fill on game time. Disabling it
// suspends the count.
#pragma once

#include "modules/ui_elements/progress/rounded_progress_bar.h"

namespace plumbay {

class ProgressBarAnimation : public Behaviour {
 public:
  static void Describe(TypeBuilder<ProgressBarAnimation>& type);

  Event<int> OnCurrentSeconds;

  bool IsPlay() const { return _isAnimationPlaying; }
  // Stops when a tick reaches the total. While it runs, this changes only the counts and what is shown.
  void Play(int totalSeconds, int startSeconds);
  void UpdateCurrentValue(int currentSeconds);
  // Only ever extends the time; the fill goes on from where it is.
  void UpdateMaximumValue(int totalSeconds);
  void Stop();

 private:
  void OnEnabled() override;
  void OnDisabled() override { KillAnimation(); }
  float CountedShare() const;
  void Animate();
  void Tick();
  void KillAnimation();

  Ref<RoundedProgressBar> _target;
  Tween _ticker;
  ValueTween<float> _fill;
  int _currentSeconds = 0;
  int _totalSeconds = 0;
  bool _isAnimationPlaying = false;
  float _filledShare = 0;
};

}  // namespace plumbay
