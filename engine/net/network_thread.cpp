/*
 * Drives all transfers from one thread with a curl multi handle. Add queues a transfer under the
 * mutex and wakes the thread, whose loop starts what was queued, lets curl work, and ends or
 * redirects what has finished. The running list and the multi handle are the thread's own once it
 * has started, except for the wake-up, which curl allows from any thread.
 */
#include "engine/net/network_thread.h"

#include <algorithm>
#include <utility>

#include "engine/base/date_time.h"
#include "engine/base/threads.h"

namespace plumbay {
namespace {

// How soon an abort or a time-out is noticed.
constexpr int PollMilliseconds = 10;

}  // namespace

NetworkThread::NetworkThread() {
  // The thread uses both until it is joined, so they must be the older globals.
  MainThread::HasQueued();
  Clock::IsVirtual();
}

NetworkThread::~NetworkThread() {
  if (!_multi) return;
  // The stop wakes a thread that waits for work, and the wake-up one that waits inside curl. It
  // must be joined before the multi handle it uses is cleaned up.
  _thread.request_stop();
  Curl().multi_wakeup(_multi);
  _thread.join();
  Curl().multi_cleanup(_multi);
}

void NetworkThread::Add(std::shared_ptr<HttpTransfer> transfer) {
  const std::lock_guard lock(_mutex);
  if (!_multi && !OpenCurl()) {
    // Ended on the caller's thread without having been counted or queued; the next Add tries to
    // open curl again.
    transfer->End(CurlLibrary::MissingError);
    return;
  }
  if (!_multi) {
    Curl().global_init(CURL_GLOBAL_DEFAULT);
    _multi = Curl().multi_init();
    _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
  }
  ++_unfinished;
  _added.push_back(std::move(transfer));
  // An idle thread sleeps on the condition, a busy one in multi_poll, so both are woken.
  _wasAdded.notify_one();
  Curl().multi_wakeup(_multi);
}

void NetworkThread::Run(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    StartAdded(stop);
    int stillRunning = 0;
    Curl().multi_perform(_multi, &stillRunning);
    EndFinished();
    // With nothing running there is no poll, and StartAdded does the sleeping.
    if (!_running.empty()) Curl().multi_poll(_multi, nullptr, 0, PollMilliseconds, nullptr);
  }
  while (!_running.empty()) End(_running.back()->Handle(), HttpRequest::AbortedError);
}

void NetworkThread::StartAdded(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  _wasAdded.wait(lock, stop, [this] { return !_added.empty() || !_running.empty(); });
  for (auto& transfer : std::exchange(_added, {})) {
    CURL* handle = transfer->Prepare();
    // Listed before it can fail, since End looks it up there. End takes no lock, so it may be
    // called while this one is held.
    _running.push_back(transfer);
    if (const auto reason = transfer->ReasonToStop()) {
      End(handle, *reason);
    } else if (const CURLMcode refusal = Curl().multi_add_handle(_multi, handle)) {
      End(handle, Curl().multi_strerror(refusal));
    }
  }
}

void NetworkThread::EndFinished() {
  // Gathered first, because curl's messages do not survive the removal of a handle.
  std::vector<std::pair<CURL*, CURLcode>> finished;
  int remaining = 0;
  while (const CURLMsg* message = Curl().multi_info_read(_multi, &remaining))
    finished.emplace_back(message->easy_handle, message->data.result);
  for (const auto& [handle, result] : finished) {
    HttpTransfer& transfer = **std::ranges::find(_running, handle, &HttpTransfer::Handle);
    if (result != CURLE_OK) {
      End(handle, transfer.Failure(result));
      continue;
    }
    std::string_view failure;
    if (!transfer.TakeRedirection(failure)) {
      End(handle, failure);
      continue;
    }
    // Prepare destroys the old handle, so it has to leave the multi handle before.
    Curl().multi_remove_handle(_multi, handle);
    if (const CURLMcode refusal = Curl().multi_add_handle(_multi, transfer.Prepare()))
      End(transfer.Handle(), Curl().multi_strerror(refusal));
  }
  // Over a copy, since End erases from the list.
  for (const auto& transfer : std::vector(_running)) {
    if (const auto reason = transfer->ReasonToStop()) End(transfer->Handle(), *reason);
  }
}

void NetworkThread::End(CURL* handle, std::string_view failure) {
  const auto found = std::ranges::find(_running, handle, &HttpTransfer::Handle);
  Curl().multi_remove_handle(_multi, handle);
  (*found)->End(failure);
  _running.erase(found);
  // Lowered after the transfer has posted its action, so IsBusy does not turn false too early.
  --_unfinished;
}

}  // namespace plumbay
