// Routines: code that waits for frames without blocking them. A Behaviour starts and owns them.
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

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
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

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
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

// For Behaviour and the frame loop. `onStarted` gets the handle before the first step runs.
void StartRoutine(Routine routine, const std::function<void(RoutineHandle)>& onStarted);
void ResumeRoutines();
void ResumeRoutinesAtEndOfFrame();
// Real seconds until a routine may resume: zero if one waits for a frame or a condition, which is asked every
// frame; infinite if none waits. For a host that sleeps while nothing moves.
double SecondsUntilRoutineDue();

}  // namespace detail

}  // namespace plumbay
