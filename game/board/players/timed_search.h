// One search at a time on a worker, with a time limit in game time. Only the main thread touches this; the
// worker has copies of what it needs. An abandoned search is asked to stop and is never heard of again, but
// no frame waits for it to end: it may still be running when the next one starts, so what it was lent is not
// lent again while IsBusy.
#pragma once

#include "engine/base/threads.h"
#include "engine/scene/routine_scope.h"

namespace plumbay {

class TimedSearch {
 public:
  // Runs on the worker, and returns what to do on the main thread.
  using Work = std::function<Action(const std::stop_token&)>;

  ~TimedSearch() { Abandon(); }

  // If the work throws, that is reported and `onFailed` runs. The limit ends when the work has returned.
  void Start(Work work, int limitMilliseconds, Action onTimeOut, Action onFailed);
  // The search ends early, and still delivers.
  void Hurry() const { _job.RequestStop(); }
  void Abandon();
  // The last search, abandoned or not, has not yet returned.
  bool IsBusy() const { return _job.IsRunning(); }

  static void Report(std::string message);

 private:
  Job _job;
  std::unique_ptr<Tracked> _ticket;  // Results belong to it.
  RoutineScope _limit;
};

}  // namespace plumbay
