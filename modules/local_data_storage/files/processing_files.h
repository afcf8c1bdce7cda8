// Runs the operations on one path one after another, in the order they were queued, on a worker. Different
// paths go side by side. Nothing queued is ever dropped: quitting and the destructor both wait for it.
#pragma once

#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <vector>

#include "engine/base/threads.h"

namespace plumbay::local_storage {

class ProcessingFiles {
 public:
  ProcessingFiles() = default;
  ProcessingFiles(const ProcessingFiles&) = delete;
  ProcessingFiles& operator=(const ProcessingFiles&) = delete;
  ~ProcessingFiles();

  // What the operation throws goes to its future, and the next one runs all the same.
  template <class Operation>
  auto RunInQueueAsync(const std::filesystem::path& path, Operation operation) {
    const auto task = std::make_shared<std::packaged_task<decltype(operation())()>>(std::move(operation));
    auto result = task->get_future();
    Enqueue(path, [task] { (*task)(); });
    return result;
  }

  // Blocks until all that was queued on the path before has ended. An operation must not call it.
  void WaitQueueSync(const std::filesystem::path& path);

  // Runs once all that was queued before on each of the paths has ended, and holds them all until it has:
  // what is queued on any of them later waits for it. What it throws goes to the future.
  std::future<void> RunAcross(const std::vector<std::filesystem::path>& paths, Action operation);

 private:
  struct Queue {
    std::deque<Action> Waiting;
    Job Worker;
  };

  void Enqueue(const std::filesystem::path& path, Action operation);
  void EnqueueLocked(const std::filesystem::path& path, Action operation);
  // Ends the path's entry when nothing is left.
  Action TakeNext(const std::filesystem::path& path);
  Job AnyWorker();

  std::mutex _mutex;
  std::map<std::filesystem::path, Queue> _queues;  // Only of busy paths.
};

}  // namespace plumbay::local_storage
