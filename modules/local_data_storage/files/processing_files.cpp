#include "modules/local_data_storage/files/processing_files.h"

namespace plumbay::local_storage {

ProcessingFiles::~ProcessingFiles() {
  for (Job worker = AnyWorker(); worker.IsRunning(); worker = AnyWorker()) worker.Wait();
}

void ProcessingFiles::WaitQueueSync(const std::filesystem::path& path) {
  RunInQueueAsync(path, [] {}).wait();
}

void ProcessingFiles::Enqueue(const std::filesystem::path& path, Action operation) {
  const std::lock_guard lock(_mutex);
  const auto [entry, wasFree] = _queues.try_emplace(path);
  entry->second.Waiting.push_back(std::move(operation));
  if (!wasFree) return;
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
