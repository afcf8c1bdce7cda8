#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/prefetch.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/frame_time.h"

namespace plumbay {
namespace {

void SeekAndDispose(Timeline& timeline, double elapsed) {
  try {
    timeline.Seek(elapsed);
    if (timeline.IsComplete() && timeline.autoKill) timeline.Kill();
  } catch (...) {
    Log::CaughtException("a tween");
    timeline.Kill();
  }
}

// Timelines lie all over the heap, and the driver's work between two frames pushes them out of the cache, so
// a walk asks for each some timelines before its turn, and for the lives it tests once it has arrived.
constexpr size_t TimelinesAheadOfEachStep = 4;

void PrefetchAhead(const std::vector<std::unique_ptr<Timeline>>& timelines, size_t index) {
  if (const size_t ahead = index + 2 * TimelinesAheadOfEachStep; ahead < timelines.size()) {
    if (const Timeline* timeline = timelines[ahead].get()) PrefetchSpan(timeline, timeline);
  }
  if (const size_t ahead = index + TimelinesAheadOfEachStep; ahead < timelines.size()) {
    if (const Timeline* timeline = timelines[ahead].get()) {
      if (timeline->target) timeline->target->Prefetch();
      if (timeline->boundTo) timeline->boundTo->Prefetch();
    }
  }
}

// Owns the tweens that are not steps of a sequence. Callbacks make and kill tweens while the list is walked,
// so walks go by index, and slots are only given up after the frame's own walk.
struct Player : Tracked {
  Player() {
    FrameLoop::On(Phase::Tweens).Add(this, [this] { Advance(false, Time::Delta(), Time::RealDelta()); });
    // A step stands for more real time when the game runs slow; at a scale of 0 there are no steps.
    FrameLoop::On(Phase::FixedStep).Add(this, [this] {
      Advance(true, Time::FixedStep(), Time::FixedStep() / std::max(Time::Scale(), MinScale));
    });
  }

  static constexpr float MinScale = 1e-6f;

  void Advance(bool fixedStep, float delta, float realDelta) {
    // What a callback makes starts with the next frame.
    for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
      PrefetchAhead(timelines, i);
      Timeline* timeline = timelines[i].get();
      if (!timeline || timeline->IsKilled()) continue;
      if (timeline->IsOrphaned()) {
        timeline->Kill();
      } else if (timeline->fixedStep == fixedStep && !timeline->paused && !timeline->IsComplete()) {
        SeekAndDispose(*timeline, timeline->Elapsed() + (timeline->unscaled ? realDelta : delta));
      }
    }
    std::erase_if(timelines, [](const auto& timeline) { return !timeline || timeline->IsKilled(); });
  }

  std::unique_ptr<Timeline> Release(const Timeline* timeline) {
    const auto slot = std::find_if(timelines.rbegin(), timelines.rend(),
                                   [&](const auto& owned) { return owned.get() == timeline; });
    return std::move(*slot);
  }

  std::vector<TweenHandle> Select(const Tracked* target) const {
    std::vector<TweenHandle> selected;
    for (const auto& timeline : timelines) {
      if (timeline && (!target || timeline->target == target->GetLifetime()))
        selected.emplace_back(timeline.get());
    }
    return selected;
  }

  std::vector<std::unique_ptr<Timeline>> timelines;
};

// A step of a sequence that only takes time, and calls back at its end.
Tween Gap(float seconds, Action callback) {
  return Tween(Tweens::Play(std::make_unique<IntervalTimeline>(nullptr, seconds)))
      .OnComplete(std::move(callback));
}

}  // namespace

void TweenHandle::Pause() const {
  if (Timeline* timeline = Controllable()) timeline->paused = true;
}

void TweenHandle::Play() const {
  if (Timeline* timeline = Controllable()) timeline->paused = false;
}

void TweenHandle::Restart() const {
  if (Timeline* timeline = Controllable()) timeline->Restart();
}

void TweenHandle::Complete() const {
  Timeline* timeline = Controllable();
  if (timeline && std::isfinite(timeline->TotalSeconds()))
    SeekAndDispose(*timeline, timeline->TotalSeconds());
}

void TweenHandle::Kill(Finish finish) const {
  // A callback may overwrite the field that this handle lives in.
  const TweenHandle self = *this;
  if (finish == Finish::Complete) self.Complete();
  if (Timeline* timeline = self.Controllable()) timeline->Kill();
}

Wait TweenHandle::operator co_await() const {
  return Until([self = *this] { return !self.IsActive() || self.IsComplete(); });
}

Sequence Sequence::Append(const TweenHandle& tween) const {
  SequenceTimeline* steps = Steps();
  return steps ? Insert(steps->lastAppendedAt = steps->seconds, tween) : *this;
}

Sequence Sequence::AppendInterval(float seconds) const { return Append(Gap(seconds, nullptr)); }

Sequence Sequence::AppendCallback(Action callback) const { return Append(Gap(0, std::move(callback))); }

Sequence Sequence::Join(const TweenHandle& tween) const {
  return Steps() ? Insert(Steps()->lastAppendedAt, tween) : *this;
}

Sequence Sequence::Insert(double at, const TweenHandle& tween) const {
  const Timeline* step = tween.Controllable();
  if (Steps() && step && step != Steps()) Steps()->Insert(at, Global<Player>().Release(step));
  return *this;
}

Sequence Sequence::InsertCallback(double at, Action callback) const {
  return Insert(at, Gap(0, std::move(callback)));
}

Timeline* Tweens::Play(std::unique_ptr<Timeline> timeline) {
  return Global<Player>().timelines.emplace_back(std::move(timeline)).get();
}

Sequence Tweens::NewSequence(const Tracked* target) {
  return Sequence(Play(std::make_unique<SequenceTimeline>(target)));
}

bool Tweens::IsTweening(const Tracked& target) {
  return std::ranges::any_of(Global<Player>().Select(&target), &TweenHandle::IsPlaying);
}

void Tweens::KillAllOf(const Tracked& target, Finish finish) {
  for (const TweenHandle& tween : Global<Player>().Select(&target)) tween.Kill(finish);
}

double Tweens::SecondsUntilChange() {
  double soonest = std::numeric_limits<double>::infinity();
  for (const auto& timeline : Global<Player>().timelines) {
    if (!timeline || timeline->paused || timeline->IsComplete() || timeline->IsKilled()) continue;
    const double seconds = timeline->UntilChange(timeline->Elapsed());
    const float scale = timeline->unscaled ? 1.0f : Time::Scale();
    if (scale > 0) soonest = std::min(soonest, seconds / scale);
  }
  return soonest;
}

int Tweens::PlayingCount() {
  return static_cast<int>(std::ranges::count_if(Global<Player>().Select(nullptr), &TweenHandle::IsPlaying));
}

}  // namespace plumbay
