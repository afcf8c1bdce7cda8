/*
 * Gives each busy path a queue and one worker that drains it. An entry in _queues means that a
 * worker will still look for more; adding and the final erase share _mutex, so an operation either
 * reaches that worker or starts a new one. RunAcross joins several queues by placing a step in
 * each.
 */
#include "modules/local_data_storage/files/processing_files.h"

#include <condition_variable>
#include <set>

namespace plumbay::local_storage {

ProcessingFiles::~ProcessingFiles() {
  // The wait is outside _mutex, which the worker needs in TakeNext to finish.
  for (Job worker = AnyWorker(); worker.IsRunning(); worker = AnyWorker()) worker.Wait();
}

void ProcessingFiles::WaitQueueSync(const std::filesystem::path& path) {
  RunInQueueAsync(path, [] {}).wait();
}

std::future<void> ProcessingFiles::RunAcross(const std::vector<std::filesystem::path>& paths,
                                             Action operation) {
  // Each path's turn comes on its own worker; the last to come runs the operation while the others wait.
  struct Meeting {
    std::mutex Mutex;
    std::condition_variable Ended;
    std::size_t Coming = 0;
    bool IsOver = false;
    std::packaged_task<void()> Operation;
  };
  const auto meeting = std::make_shared<Meeting>();
  meeting->Operation = std::packaged_task<void()>(std::move(operation));
  std::future<void> result = meeting->Operation.get_future();
  // A path given twice would get two turns on one worker, the first waiting forever for the
  // second.
  const std::set<std::filesystem::path> distinct(paths.begin(), paths.end());
  meeting->Coming = distinct.size();
  if (distinct.empty()) {
    meeting->Operation();
    return result;
  }
  // Under one lock for all the paths, so that two such operations meet in the same order on every path.
  const std::lock_guard lock(_mutex);
  for (const std::filesystem::path& path : distinct) {
    EnqueueLocked(path, [meeting] {
      std::unique_lock turn(meeting->Mutex);
      // With three paths the count falls to 2, 1, 0: two workers wait, the third goes on.
      if (--meeting->Coming > 0) {
        meeting->Ended.wait(turn, [&] { return meeting->IsOver; });
        return;
      }
      turn.unlock();
      // The packaged_task keeps an exception for the future, so the waiting workers are still
      // released below.
      meeting->Operation();
      turn.lock();
      meeting->IsOver = true;
      meeting->Ended.notify_all();
    });
  }
  return result;
}

void ProcessingFiles::Enqueue(const std::filesystem::path& path, Action operation) {
  const std::lock_guard lock(_mutex);
  EnqueueLocked(path, std::move(operation));
}

void ProcessingFiles::EnqueueLocked(const std::filesystem::path& path, Action operation) {
  const auto [entry, wasFree] = _queues.try_emplace(path);
  entry->second.Waiting.push_back(std::move(operation));
  if (!wasFree) return;
  // The caller holds _mutex, so the worker's first TakeNext waits until Worker is stored.
  entry->second.Worker = Workers::Run([this, path] {
    while (const Action next = TakeNext(path)) next();
  });
}

Action ProcessingFiles::TakeNext(const std::filesystem::path& path) {
  const std::lock_guard lock(_mutex);
  std::deque<Action>& waiting = _queues.at(path).Waiting;
  if (waiting.empty()) {
    _queues.erase(path);
    return nullptr;
  }
  Action next = std::move(waiting.front());
  waiting.pop_front();
  return next;
}

Job ProcessingFiles::AnyWorker() {
  const std::lock_guard lock(_mutex);
  return _queues.empty() ? Job() : _queues.begin()->second.Worker;
}

}  // namespace plumbay::local_storage
