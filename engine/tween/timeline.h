// What a tween's handle points at. Everything that moves is a function of one number, its time, so playing,
// completing, looping and nesting are all the same operation: Seek.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/tween/easing.h"

namespace plumbay {

enum class Loop {
  Restart,
  ThereAndBack,  // Each direction counts as one loop.
  Incremental,   // Each loop starts where the last ended. A sequence restarts instead.
};

inline constexpr int Endless = -1;

// On its own, a stretch of time with callbacks: an interval, or a delayed call.
class Timeline : public Tracked {
 public:
  Timeline(const Tracked* target, double seconds);

  // With the delay and all loops; infinite if endless.
  double TotalSeconds() const;
  double Elapsed() const { return _elapsed; }
  bool IsComplete() const { return _complete; }
  bool IsKilled() const { return _killed || (_parent && _parent->IsKilled()); }
  bool IsNested() const { return _parent != nullptr; }
  // Its target, or what it is bound to, is gone.
  bool IsOrphaned() const;

  // Seconds of its own time from `elapsed` until it may next change anything: zero while it moves something.
  // Its delay is the only pause it knows of, unless it says otherwise.
  virtual double UntilChange(double elapsed) const;

  // Callbacks run on the way forward only.
  void Seek(double elapsed);
  void Restart();
  void Kill();

  double seconds;  // Of one loop.
  double delay = 0;
  int loops = 1;
  Loop loopKind = Loop::Restart;
  Easing easing;
  bool unscaled = false;
  bool fixedStep = false;
  bool paused = false;
  bool autoKill = true;
  std::optional<Lifetime> target, boundTo;
  Action onStart, onUpdate, onLoop, onComplete, onKill;

 protected:
  // The first moment after the delay: start values are read now.
  virtual void Begin() {}
  // Shows the state at `share` of one loop. `loopsBefore` is 0 unless loops are incremental.
  virtual void Show(double /*share*/, int /*loopsBefore*/) {}
  // Puts things back as they were at the start, without callbacks.
  virtual void Rewind() {}
  virtual void KillParts() {}

 private:
  friend class SequenceTimeline;

  void ShowLoop(int loop, double share);
  void FinishLoopsBefore(int loop);
  void Run(const Action& callback) const;

  const Timeline* _parent = nullptr;
  double _elapsed = 0;
  int _loopsDone = 0;
  bool _begun = false;
  bool _reached = false;  // Since it was last rewound.
  bool _complete = false;
  bool _killed = false;
};

// An interval or a delayed call: it moves nothing, and acts only through its callbacks, which come as its
// delay and each loop end.
class IntervalTimeline : public Timeline {
 public:
  using Timeline::Timeline;

  double UntilChange(double elapsed) const override;
};

class SequenceTimeline : public Timeline {
 public:
  explicit SequenceTimeline(const Tracked* target);

  void Insert(double at, std::unique_ptr<Timeline> step);
  double UntilChange(double elapsed) const override;

  double lastAppendedAt = 0;

 private:
  struct Step {
    double at;
    std::unique_ptr<Timeline> timeline;
  };

  void Show(double share, int loopsBefore) override;
  void Rewind() override;
  void KillParts() override;
  void WindBackTo(double time);

  std::vector<Step> _steps;  // By start time, then in the order they were added.
  double _shownTime = 0;
};

template <class T>
class ValueTimeline : public Timeline {
 public:
  ValueTimeline(const Tracked* target, double seconds) : Timeline(target, seconds) {}

  std::function<T()> get;
  std::function<void(T)> set;
  std::optional<T> from;
  T to{};
  bool relative = false;

 private:
  static constexpr bool IsRotation = std::is_same_v<T, Quaternion>;

  static T Combine(const T& start, const T& change) {
    if constexpr (IsRotation) {
      return start * change;
    } else {
      return start + change;
    }
  }

  void Begin() override {
    if (!from) from = get();
    if (std::exchange(relative, false)) to = Combine(*from, to);
  }

  void Rewind() override { set(*from); }

  void Show(double share, int loopsBefore) override {
    const float progress = easing(static_cast<float>(share)) + static_cast<float>(loopsBefore);
    if (progress == 1) {
      set(to);
    } else if constexpr (IsRotation) {
      set(glm::normalize(glm::slerp(*from, to, progress)));
    } else if constexpr (std::is_integral_v<T>) {
      set(static_cast<T>(std::llround(*from + (static_cast<double>(to) - *from) * progress)));
    } else {
      set(LerpUnclamped(*from, to, progress));
    }
  }
};

}  // namespace plumbay
