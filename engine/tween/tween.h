// Tweens: values that change over time, alone or in sequences.
//
//   _pop = Tweens::NewSequence(this)
//              .Append(Tweens::Scale(*_badge, Vector3(1.2f), 0.1f))
//              .Append(Tweens::Scale(*_badge, Vector3(1), 0.2f).SetEase(Ease::OutBack))
//              .OnComplete([this] { Hide(); });
//
// A tween plays from the moment it is made, and dies silently with its target, so its callbacks may capture
// the target freely. A handle is a cheap value, and does nothing once its tween is gone. The default ease is
// OutQuad; that of a whole sequence is Linear.
#pragma once

#include <type_traits>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/tween/timeline.h"

namespace plumbay {

enum class Finish {
  Abandon,
  Complete,  // Jumps to the end first, running every callback on the way. An endless tween is just abandoned.
};

template <class Self>
class TweenSettings;

// Any tween. The steps of a sequence are controlled through their sequence only.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(Timeline* timeline) : _timeline(timeline) {}

  // Neither killed nor, as it normally is on completion, disposed of.
  bool IsActive() const { return _timeline && !_timeline->IsOrphaned(); }
  bool IsPlaying() const { return IsActive() && !_timeline->paused && !_timeline->IsComplete(); }
  bool IsComplete() const { return _timeline && _timeline->IsComplete(); }
  // With the delay and all loops.
  float Duration() const { return _timeline ? static_cast<float>(_timeline->TotalSeconds()) : 0; }
  float Elapsed() const { return _timeline ? static_cast<float>(_timeline->Elapsed()) : 0; }

  void Pause() const;
  void Play() const;
  void Restart() const;
  // Leaves an endless tween as it is.
  void Complete() const;
  void Kill(Finish finish = Finish::Abandon) const;

  // Resumes once the tween has completed or been killed.
  Wait operator co_await() const;

 protected:
  Timeline* GetTimeline() const { return _timeline.Get(); }

 private:
  friend class Sequence;
  Timeline* Controllable() const { return _timeline && !_timeline->IsNested() ? _timeline.Get() : nullptr; }

  Ref<Timeline> _timeline;
};

// The settings that all kinds share. Make them before the first frame, and before putting the tween in a
// sequence.
template <class Self>
class TweenSettings : public TweenHandle {
 public:
  using TweenHandle::TweenHandle;

  Self SetEase(Easing easing) const { return With(&Timeline::easing, std::move(easing)); }
  Self SetDelay(float seconds) const { return With(&Timeline::delay, std::max(seconds, 0.0f)); }
  Self SetLoops(int count, Loop kind = Loop::Restart) const {
    return With(&Timeline::loops, count < 0 ? Endless : std::max(count, 1)).With(&Timeline::loopKind, kind);
  }
  // Runs on real time, whatever the time scale.
  Self SetUnscaled(bool unscaled = true) const { return With(&Timeline::unscaled, unscaled); }
  // Moves in the fixed steps (Time::FixedStep) rather than once a frame: a step of game time, or the real
  // time that it stands for when unscaled.
  Self InFixedSteps(bool fixedSteps = true) const { return With(&Timeline::fixedStep, fixedSteps); }
  // Keeps it after completion, to be restarted.
  Self KeepAfterCompletion() const { return With(&Timeline::autoKill, false); }
  // It dies with this, as well as with its target.
  Self BindTo(const Tracked& owner) const { return With(&Timeline::boundTo, owner.GetLifetime()); }

  // Each replaces the earlier callback of its kind.
  Self OnStart(Action callback) const { return With(&Timeline::onStart, std::move(callback)); }
  Self OnUpdate(Action callback) const { return With(&Timeline::onUpdate, std::move(callback)); }
  Self OnLoop(Action callback) const { return With(&Timeline::onLoop, std::move(callback)); }
  Self OnComplete(Action callback) const { return With(&Timeline::onComplete, std::move(callback)); }
  // After completion too.
  Self OnKill(Action callback) const { return With(&Timeline::onKill, std::move(callback)); }

 protected:
  Self Itself() const { return static_cast<const Self&>(*this); }

 private:
  friend Self;
  TweenSettings() = default;

  template <class Member, class Value>
  Self With(Member Timeline::* member, Value value) const {
    if (Timeline* timeline = GetTimeline()) timeline->*member = std::move(value);
    return Itself();
  }
};

// The handle to keep in a field: every other kind converts to it.
class Tween : public TweenSettings<Tween> {
 public:
  using TweenSettings::TweenSettings;
  Tween() = default;
  Tween(const TweenHandle& other) { static_cast<TweenHandle&>(*this) = other; }
};

template <class T>
class ValueTween : public TweenSettings<ValueTween<T>> {
 public:
  using TweenSettings<ValueTween>::TweenSettings;

  // Starts from this value, and shows it at once. Otherwise the start is read when the tween begins to move.
  ValueTween From(T start) const {
    if (auto* values = Values()) values->set(*(values->from = start));
    return *this;
  }

  // Runs from the value that was given as the end to the present one.
  ValueTween From() const {
    auto* values = Values();
    return values ? From(std::exchange(values->to, values->get())) : *this;
  }

  // The end is a change from the start.
  ValueTween SetRelative() const {
    if (auto* values = Values()) values->relative = true;
    return *this;
  }

  void RestartWith(T start, T end, float seconds) const {
    auto* values = Values();
    if (!values) return;
    values->from = start;
    values->to = end;
    values->seconds = seconds;
    this->Restart();
  }

 private:
  ValueTimeline<T>* Values() const { return static_cast<ValueTimeline<T>*>(this->GetTimeline()); }
};

// Takes over the tweens put into it. A step whose target has died keeps its time and does nothing.
class Sequence : public TweenSettings<Sequence> {
 public:
  using TweenSettings::TweenSettings;

  // After everything so far.
  Sequence Append(const TweenHandle& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action callback) const;
  // Together with what was appended last.
  Sequence Join(const TweenHandle& tween) const;
  Sequence Insert(double at, const TweenHandle& tween) const;
  Sequence InsertCallback(double at, Action callback) const;

 private:
  SequenceTimeline* Steps() const { return static_cast<SequenceTimeline*>(GetTimeline()); }
};

// A null target means that the tween belongs to nothing and lasts until it ends or is killed.
namespace Tweens {

// Gives a timeline to the frame loop.
Timeline* Play(std::unique_ptr<Timeline> timeline);

// T is a number, a vector, a colour or a quaternion.
template <class T>
ValueTween<T> To(const Tracked* target, std::type_identity_t<std::function<T()>> get,
                 std::type_identity_t<std::function<void(T)>> set, T end, float seconds) {
  auto timeline = std::make_unique<ValueTimeline<T>>(target, seconds);
  timeline->get = std::move(get);
  timeline->set = std::move(set);
  timeline->to = end;
  return ValueTween<T>(Play(std::move(timeline)));
}

// Through a getter and a setter: `Tweens::Property(*camera, &Camera::Size, &Camera::SetSize, 7, 0.3f)`.
template <class Target, class Getter, class Setter,
          class T = std::remove_cvref_t<std::invoke_result_t<Getter, Target&>>>
ValueTween<T> Property(Target& target, Getter get, Setter set, std::type_identity_t<T> end, float seconds) {
  return To<T>(
      &target, [&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); },
      end, seconds);
}

// Between two given values; `set` is first called when it begins to move.
template <class T>
ValueTween<T> Value(const Tracked* target, T start, std::type_identity_t<T> end, float seconds,
                    std::type_identity_t<std::function<void(T)>> set) {
  return To<T>(target, [start] { return start; }, std::move(set), end, seconds);
}

Sequence NewSequence(const Tracked* target);

ValueTween<Vector3> Move(SceneObject& object, Vector3 to, float seconds);
ValueTween<Vector3> MoveLocal(SceneObject& object, Vector3 to, float seconds);
// One coordinate (0 to 2), leaving the others free.
ValueTween<float> MoveAlong(SceneObject& object, int axis, float to, float seconds);
ValueTween<float> MoveLocalAlong(SceneObject& object, int axis, float to, float seconds);
ValueTween<Vector3> Scale(SceneObject& object, Vector3 to, float seconds);
ValueTween<float> ScaleAlong(SceneObject& object, int axis, float to, float seconds);
// The short way round.
ValueTween<Quaternion> Rotate(SceneObject& object, Quaternion to, float seconds);
ValueTween<Quaternion> RotateLocal(SceneObject& object, Quaternion to, float seconds);
// Every degree of the way, from the object's present angles: 0 to 720 about z turns it twice. The start is
// read back from the rotation, as one of the angles that give it, so turns in a row are each made relative
// (SetRelative: the end is a turn by so much).
ValueTween<Vector3> RotateAngles(SceneObject& object, Vector3 toDegrees, float seconds);
ValueTween<Vector3> RotateLocalAngles(SceneObject& object, Vector3 toDegrees, float seconds);

// From where the object then is, through the points on a Catmull-Rom curve, at an even speed. The curve is
// measured in `subdivisions` straight pieces per span.
Tween FollowPath(SceneObject& object, std::vector<Vector3> points, float seconds, int subdivisions = 10);
Tween FollowLocalPath(SceneObject& object, std::vector<Vector3> points, float seconds, int subdivisions = 10);
// From where the object then is, along cubic Bézier spans at an even speed: each three points are a span's
// two control points and its end. Throws std::invalid_argument unless the points come in threes.
Tween FollowBezierPath(SceneObject& object, std::vector<Vector3> points, float seconds,
                       int subdivisions = 10);
Tween FollowLocalBezierPath(SceneObject& object, std::vector<Vector3> points, float seconds,
                            int subdivisions = 10);

bool IsTweening(const Tracked& target);
void KillAllOf(const Tracked& target, Finish finish = Finish::Abandon);
int PlayingCount();

}  // namespace Tweens

}  // namespace plumbay
