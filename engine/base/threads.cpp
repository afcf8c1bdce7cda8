/*
 * Runs jobs on a pool of threads that grows, and brings actions back to the main thread through a
 * queue. Workers::Run puts the work in a Job::State shared by the caller's handle and the pool. A
 * job stays in _waiting until a thread takes it and in _unfinished until its work has returned;
 * the latter list decides when the pool grows, is busy or may shut down. Pool and queue have a
 * mutex each, and both jobs and actions run outside them.
 */
#include "engine/base/threads.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/global.h"
#include "engine/base/log.h"

namespace plumbay {

// Any thread may use `stop` and `done`; `work` belongs to the serving thread once the job is
// added.
struct Job::State {
  std::function<void(std::stop_token)> work;
  std::stop_source stop;
  std::atomic<bool> done = false;
};

namespace {

struct MainQueue {
  std::mutex mutex;
  std::deque<Action> actions;
  // Called with the mutex held, so it must not call Post, HasQueued or SetWaker, which lock it
  // again.
  Action wake;

  Action Take() {
    const std::lock_guard lock(mutex);
    if (actions.empty()) return nullptr;
    Action first = std::move(actions.front());
    actions.pop_front();
    return first;
  }
};

class Pool {
 public:
  // Jobs post their answers until the pool is gone, so the queue must be the older global.
  Pool() { Global<MainQueue>(); }
  ~Pool() { Shutdown(); }

  void Add(const std::shared_ptr<Job::State>& job) {
    const std::lock_guard lock(_mutex);
    _waiting.push_back(job);
    _unfinished.push_back(job);
    // One thread for each unfinished job, running or waiting. With one thread held by an endless
    // job, a second job makes two against one and starts another thread.
    if (_threads.size() < _unfinished.size()) {
      _threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }
    _workAdded.notify_one();
  }

  bool IsBusy() {
    const std::lock_guard lock(_mutex);
    return !_unfinished.empty();
  }

  void WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _workDone.wait(lock, [this] { return _unfinished.empty(); });
  }

  void Shutdown() {
    std::unique_lock lock(_mutex);
    // Asked again after every finished job, since a running one may have added others that were
    // not yet told to stop.
    while (!_unfinished.empty()) {
      for (const auto& job : _unfinished) job->stop.request_stop();
      _workDone.wait(lock);
    }
    // Destroyed after the unlock below, which stops and joins the threads. Joining under the lock
    // would hang, as Serve needs it to return.
    const std::vector<std::jthread> joinedOnReturn = std::move(_threads);
    lock.unlock();
  }

 private:
  void Serve(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // False only when a stop is requested and nothing is waiting, so jobs already queued are still
    // run.
    while (_workAdded.wait(lock, stop, [this] { return !_waiting.empty(); })) {
      const std::shared_ptr<Job::State> job = std::move(_waiting.front());
      _waiting.pop_front();
      lock.unlock();
      RunLogged("a worker", [&] { job->work(job->stop.get_token()); });
      // Frees what the work captured outside the lock and before the job counts as done, even if a
      // handle lives on.
      job->work = nullptr;
      lock.lock();
      // Erased before `done` is set, so a job whose Wait has returned no longer makes the pool
      // busy.
      std::erase(_unfinished, job);
      job->done = true;
      job->done.notify_all();
      _workDone.notify_all();
    }
  }

  std::mutex _mutex;
  std::condition_variable_any _workAdded;
  std::condition_variable _workDone;
  std::deque<std::shared_ptr<Job::State>> _waiting;
  std::vector<std::shared_ptr<Job::State>> _unfinished;
  std::vector<std::jthread> _threads;
};

}  // namespace

void MainThread::Post(Action action) {
  // RunQueued would take an empty action for the end of the queue.
  if (!action) return;
  auto& queue = Global<MainQueue>();
  const std::lock_guard lock(queue.mutex);
  queue.actions.push_back(std::move(action));
  // Under the lock, so that the waker cannot be taken away while it runs.
  if (queue.wake) queue.wake();
}

void MainThread::RunQueued() {
  RunLogged("a queued action", [] {
    while (const Action action = Global<MainQueue>().Take()) action();
  });
}

bool MainThread::HasQueued() {
  auto& queue = Global<MainQueue>();
  const std::lock_guard lock(queue.mutex);
  return !queue.actions.empty();
}

void MainThread::SetWaker(Action wake) {
  auto& queue = Global<MainQueue>();
  const std::lock_guard lock(queue.mutex);
  queue.wake = std::move(wake);
}

bool Job::IsRunning() const { return _state && !_state->done; }

void Job::RequestStop() const {
  if (_state) _state->stop.request_stop();
}

// A handle without a job returns at once. A job that waits for itself never returns.
void Job::Wait() const {
  if (_state) _state->done.wait(false);
}

void Job::StopAndWait() const {
  RequestStop();
  Wait();
}

Job Workers::Run(std::function<void(std::stop_token)> work) {
  auto job = std::make_shared<Job::State>();
  job->work = std::move(work);
  Global<Pool>().Add(job);
  return Job(std::move(job));
}

Job Workers::Run(Action work) {
  return Run([work = std::move(work)](const std::stop_token&) { work(); });
}

bool Workers::AreBusy() { return Global<Pool>().IsBusy(); }
void Workers::WaitUntilIdle() { Global<Pool>().WaitUntilIdle(); }
void Workers::Shutdown() { Global<Pool>().Shutdown(); }

}  // namespace plumbay
