/*
 * Moves a tween to any moment of its own time, and works out how long it can rest before something
 * changes. Seek handles the delay, finishes the loops it has passed, shows the current one and
 * runs the callbacks. A sequence shows itself by seeking its steps, each on a time counted from
 * its own start, so nesting needs no other path. Rewinding seeks to a time before the start, which
 * undoes the steps from last to first.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/log.h"

namespace plumbay {
namespace {

// Durations are floats and frame times are summed, so an end can be missed by a hair.
constexpr double Tolerance = 1e-5;
// Seeking to a time before the start puts a step back as it was before it ran.
constexpr double BeforeTheStart = -1;

}  // namespace

Timeline::Timeline(const Tracked* target, double seconds) : seconds(std::max(seconds, 0.0)) {
  if (target) this->target = target->GetLifetime();
}

double Timeline::TotalSeconds() const {
  return loops == Endless ? std::numeric_limits<double>::infinity() : delay + seconds * loops;
}

bool Timeline::IsOrphaned() const {
  // This looks upwards only: a step falls silent with its sequence, but a sequence outlives a
  // step's target.
  return (target && !target->IsAlive()) || (boundTo && !boundTo->IsAlive()) ||
         (_parent && _parent->IsOrphaned());
}

double Timeline::UntilChange(double elapsed) const { return std::max(delay - elapsed, 0.0); }

double IntervalTimeline::UntilChange(double elapsed) const {
  if (onUpdate || seconds <= 0) return 0;
  if (elapsed < delay) return delay - elapsed;
  // With a delay of 3 and loops of 2 seconds, 6 seconds elapsed are 1 second into the second loop,
  // so 1 is left.
  return seconds - std::fmod(elapsed - delay, seconds);
}

void Timeline::Seek(double elapsed) {
  const bool forward = elapsed >= _elapsed;
  const bool atEnd = elapsed + Tolerance >= TotalSeconds();
  _elapsed = elapsed;
  if ((atEnd && _complete) || IsKilled() || IsOrphaned()) return;
  _complete = false;

  if (elapsed + Tolerance < delay) {
    // Only the first seek back into the delay has anything to undo.
    if (!std::exchange(_reached, false)) return;
    _loopsDone = 0;
    Rewind();
    return;
  }
  _reached = true;
  // Never cleared, so a restart keeps the start values read the first time.
  if (!std::exchange(_begun, true)) {
    Begin();
    Run(onStart);
  }

  // Three loops of 2 seconds at 5 seconds give 2.5: loop 2, half shown. At the end it is 3 with
  // loop 2, so the share is exactly 1 rather than 0 of a fourth loop.
  const double loopsPlayed = atEnd ? loops : seconds > 0 ? std::max(elapsed - delay, 0.0) / seconds : 0;
  const int loop = atEnd ? loops - 1 : static_cast<int>(loopsPlayed);
  if (forward) FinishLoopsBefore(loop);
  _loopsDone = loop;
  ShowLoop(loop, loopsPlayed - loop);
  Run(onUpdate);
  // A callback may have restarted it.
  if (!atEnd || _elapsed != elapsed) return;
  // Set before the callbacks, so that one which restarts the tween can clear it again.
  _complete = true;
  Run(onLoop);
  Run(onComplete);
}

void Timeline::FinishLoopsBefore(int loop) {
  while (_loopsDone < loop && !IsKilled()) {
    // A long frame may pass several loops; each still shows its end and runs onLoop.
    ShowLoop(_loopsDone++, 1);
    Run(onLoop);
    // A loop there and back goes on from where the last one ended. The others must undo their
    // steps so that these can run again.
    if (loopKind != Loop::ThereAndBack && !IsKilled()) Rewind();
  }
}

void Timeline::ShowLoop(int loop, double share) {
  if (IsKilled() || IsOrphaned()) return;
  // Odd loops run backwards: a quarter into loop 1 shows the share 0.75.
  const bool back = loopKind == Loop::ThereAndBack && loop % 2 == 1;
  Show(back ? 1 - share : share, loopKind == Loop::Incremental ? loop : 0);
}

void Timeline::Restart() {
  Seek(BeforeTheStart);
  _elapsed = 0;
  paused = false;
}

void Timeline::Kill() {
  if (std::exchange(_killed, true)) return;
  EndLifetime();
  KillParts();
  // Called directly, because Run is silent once the tween counts as killed.
  if (onKill && !IsOrphaned()) RunLogged("a tween's callback", onKill);
}

void Timeline::Run(const Action& callback) const {
  if (callback && !IsKilled() && !IsOrphaned()) RunLogged("a tween's callback", callback);
}

// Easing starts out as OutQuad, which would distort the times of the steps.
SequenceTimeline::SequenceTimeline(const Tracked* target) : Timeline(target, 0) { easing = Ease::Linear; }

void SequenceTimeline::Insert(double at, std::unique_ptr<Timeline> step) {
  step->_parent = this;
  seconds = std::max(seconds, at + step->TotalSeconds());
  // A step goes behind those that start at the same moment, give or take the tolerance, so
  // callbacks keep the order they were added in.
  const auto later = std::ranges::upper_bound(_steps, at + Tolerance, {}, &Step::at);
  _steps.insert(later, {at, std::move(step)});
}

double SequenceTimeline::UntilChange(double elapsed) const {
  // Eased or played backwards, its steps' times are not its own.
  if (elapsed < delay || onUpdate || !easing.IsLinear() || loopKind == Loop::ThereAndBack)
    return Timeline::UntilChange(elapsed);
  // Each loop starts by showing its first steps again.
  const double time = std::isinf(seconds) ? elapsed - delay : std::fmod(elapsed - delay, seconds);
  // At the latest, the end of the loop changes something. Steps already over add nothing.
  double soonest = seconds - time;
  for (const Step& step : _steps) {
    const double stepTime = time - step.at;
    soonest =
        std::min(soonest, stepTime < 0                               ? -stepTime
                          : stepTime < step.timeline->TotalSeconds() ? step.timeline->UntilChange(stepTime)
                                                                     : soonest);
  }
  return soonest;
}

void SequenceTimeline::Show(double share, int /*loopsBefore*/) {
  double time = share * seconds;
  if (std::isinf(seconds)) {
    // A step is endless, so there is no share to ease.
    time = Elapsed() - delay;
  } else if (share < 1) {
    time = easing(static_cast<float>(share)) * seconds;
  }
  if (time < _shownTime) return WindBackTo(time);
  _shownTime = time;
  // A callback may restart this sequence or insert a step, so the shown time and the list are read
  // afresh on each turn.
  for (std::size_t i = 0; i < _steps.size() && _steps[i].at <= _shownTime + Tolerance; ++i) {
    _steps[i].timeline->Seek(std::max(_shownTime - _steps[i].at, 0.0));
  }
}

void SequenceTimeline::WindBackTo(double time) {
  _shownTime = time;
  // Backwards, because steps may share a target: after slides from 0 to 1 and from 1 to 4, the
  // first must restore its 0 last.
  for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
    if (step->timeline->_reached) step->timeline->Seek(time - step->at);
  }
}

// The shown time falls below 0, so the next Show counts as forward and seeks the steps at 0 again.
void SequenceTimeline::Rewind() { WindBackTo(BeforeTheStart); }

void SequenceTimeline::KillParts() {
  for (const Step& step : _steps) step.timeline->Kill();
}

}  // namespace plumbay
