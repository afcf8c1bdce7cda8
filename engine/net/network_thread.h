// Runs every transfer on one thread, so that name look-ups and handshakes never cost a frame and connections
// are reused. Nothing is started until the first request. Private to this library.
#pragma once

#include <condition_variable>
#include <thread>
#include <vector>

#include "engine/net/http_transfer.h"

namespace plumbay {

class NetworkThread {
 public:
  NetworkThread();
  ~NetworkThread();

  void Add(std::shared_ptr<HttpTransfer> transfer);
  bool IsBusy() const { return _unfinished > 0; }

 private:
  void Run(const std::stop_token& stop);
  void StartAdded(const std::stop_token& stop);
  void EndFinished();
  void End(CURL* handle, std::string_view failure);

  CURLM* _multi = nullptr;
  std::atomic<int> _unfinished = 0;
  std::vector<std::shared_ptr<HttpTransfer>> _running;  // The thread's own.

  std::mutex _mutex;
  std::condition_variable_any _wasAdded;
  std::vector<std::shared_ptr<HttpTransfer>> _added;
  std::jthread _thread;
};

}  // namespace plumbay
