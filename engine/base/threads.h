// Work off the main thread, and the way back. A job gets copies of what it needs and answers through
// MainThread::Post, usually with a Guarded callback made before the job starts.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>

#include "engine/base/event.h"

namespace plumbay {

namespace MainThread {

// Queues an action for the next frame. Any thread may call it.
void Post(Action action);

// Runs what is queued, and what that queues. An action that throws is logged, and the rest waits for the next
// call. The frame loop calls this.
void RunQueued();

bool HasQueued();

// Called by Post, on the posting thread, so that a host asleep until its next frame wakes up. Empty: nothing.
void SetWaker(Action wake);

}  // namespace MainThread

// A handle on work given to the pool. Dropping it leaves the work running.
class Job {
 public:
  struct State;

  Job() = default;
  explicit Job(std::shared_ptr<State> state) : _state(std::move(state)) {}

  bool IsRunning() const;
  void RequestStop() const;
  void Wait() const;
  void StopAndWait() const;

 private:
  std::shared_ptr<State> _state;
};

// The pool grows when all its threads are busy, so one job never waits for another.
namespace Workers {

// Every job runs, also one that is stopped before it begins. What it throws is logged.
Job Run(std::function<void(std::stop_token)> work);
Job Run(Action work);

bool AreBusy();
void WaitUntilIdle();

// Asks every job to stop, waits for them all and joins the threads. Jobs that must finish ignore their token.
void Shutdown();

}  // namespace Workers

}  // namespace plumbay
