// Routines: code that waits for frames without blocking them. A Behaviour or a RoutineScope starts and owns
// them. They await only waits, other routines, and routine and tween handles; anything else does not compile.
//
//   Routine ToastView::ShowFor(float seconds) {
//     co_await _group->FadeTo(1, FadeSeconds);
//     co_await RealSeconds(seconds);
//     Hide();
//   }
//
// A routine outlives the call that made it, so it takes its parameters by value, and a capturing lambda is
// never one. Inside a co_await expression a lambda captures only `this` or references: GCC 12 destroys other
// captures there twice.
#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace plumbay {

struct RoutineState;
class Wait;

// Nothing runs until it is started by a Behaviour, or awaited by another routine. An awaited one is part of
// its caller: it stops with it, and throws into it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  // A routine is awaited through this, because GCC 12 copies an awaiter that await_transform gives by
  // reference.
  struct Awaited {
    const Routine& routine;

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const { return routine.await_suspend(caller); }
    void await_resume() const { routine.await_resume(); }
  };

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    // Only what the scheduler resumes may be awaited: a wait, a routine, or what turns into a wait (routine
    // and tween handles). Anything else would suspend a routine that nothing resumes.
    template <class T>
      requires std::same_as<std::remove_cvref_t<T>, Wait>
    T&& await_transform(T&& wait) const noexcept {
      return std::forward<T>(wait);
    }
    Awaited await_transform(const Routine& routine) const noexcept { return {routine}; }
    template <class T>
      requires requires(const T& awaitable) {
        { awaitable.operator co_await() } -> std::same_as<Wait>;
      }
    auto await_transform(const T& awaitable) const {
      return awaitable.operator co_await();
    }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineState* state = nullptr;
    Frame caller;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend struct RoutineState;
  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

// What a routine is waiting for. Made by the functions below.
class [[nodiscard]] Wait {
 public:
  enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Condition };

  explicit Wait(Kind kind, double seconds = 0) : _kind(kind), _seconds(seconds) {}
  explicit Wait(std::function<bool()> condition) : _kind(Kind::Condition), _condition(std::move(condition)) {}

  bool await_ready() const { return _condition && _condition(); }
  void await_suspend(Routine::Frame waiting) const;
  void await_resume() const {}

 private:
  friend struct RoutineState;

  Kind _kind;
  double _seconds = 0;
  std::function<bool()> _condition;
};

inline Wait NextFrame() { return Wait(Wait::Kind::NextFrame); }
// After this frame is drawn; asked for at that point, after the next one.
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
// Both last at least until the next frame.
inline Wait Seconds(double seconds) { return Wait(Wait::Kind::Seconds, seconds); }
inline Wait RealSeconds(double seconds) { return Wait(Wait::Kind::RealSeconds, seconds); }
// Asked at once, and then every frame.
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

// A started routine. An empty or finished handle is harmless; awaiting one waits for its routine to end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait, and never resumes.
  void Stop() const;

  Wait operator co_await() const;

 private:
  std::weak_ptr<RoutineState> _state;
};

namespace detail {

// For RoutineScope and the frame loop. `onStarted` gets the handle before the first step runs.
void StartRoutine(Routine routine, const std::function<void(RoutineHandle)>& onStarted);
void ResumeRoutines();
void ResumeRoutinesAtEndOfFrame();
// At the end of a run, before the workers and the globals go, whoever still owns the routines.
void StopAllRoutines();

}  // namespace detail

}  // namespace plumbay
