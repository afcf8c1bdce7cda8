/*
 * Answers a request at once when it is malformed or reads a local file, and otherwise hands it to
 * the network thread as an HttpTransfer. Both ways end in Finish, which keeps the response, and
 * then Notify, which runs the caller's action from a task posted to the main thread. An abort
 * keeps a response of its own and drops the action.
 */
#include "engine/net/http_request.h"

#include <utility>

#include "engine/base/global.h"
#include "engine/base/strings.h"
#include "engine/base/threads.h"
#include "engine/net/http_transfer.h"
#include "engine/net/network_thread.h"

namespace plumbay {
namespace {

constexpr std::string_view FileScheme = "file://";

bool IsWebAddress(const std::string& url) {
  const std::string lower = ToLower(url);
  // Curl gets the address as a C string, so one with a null byte would be cut short after it was
  // checked.
  return (lower.starts_with("http://") || lower.starts_with("https://")) &&
         url.find('\0') == std::string::npos;
}

HttpResponse ReadLocalFile(const std::string& url) {
  auto bytes = ReadFile(url.starts_with(FileScheme) ? url.substr(FileScheme.size()) : url);
  if (!bytes) return NetworkFailure("Cannot read " + url);
  return {.Code = 200, .Body = std::move(*bytes)};
}

// The answer to a request that needs no network, or must not get there.
std::optional<HttpResponse> AnswerAtOnce(const HttpOptions& options) {
  if (!IsWebAddress(options.Url)) {
    return options.AllowLocalFile ? ReadLocalFile(options.Url) : NetworkFailure("Malformed URL");
  }
  for (const auto& [name, value] : options.Headers) {
    if (!IsHttpHeaderName(name) || !IsHttpHeaderValue(value)) return NetworkFailure("Malformed header");
  }
  return std::nullopt;
}

}  // namespace

HttpRequest::HttpRequest(HttpOptions options, Action onDone) : _url(options.Url), _onDone(std::move(onDone)) {
  if (auto response = AnswerAtOnce(options)) {
    Finish(std::move(*response));
    // Posted instead of called, so that the action does not run before the constructor has
    // returned.
    MainThread::Post(Guarded(this, &HttpRequest::Notify));
    return;
  }
  _transfer = std::make_shared<HttpTransfer>(std::move(options), Guarded(this, [this] {
                                               // After an abort the response already says so, and
                                               // the transfer's late one must not replace it.
                                               if (!_isDone) Finish(_transfer->TakeResponse());
                                               Notify();
                                             }));
  Global<NetworkThread>().Add(_transfer);
}

void HttpRequest::Abort() {
  _onDone = nullptr;
  // Also keeps clear of _transfer, which is null when the request was answered at once.
  if (_isDone) return;
  _transfer->Abort();
  Finish(NetworkFailure(AbortedError));
}

uint64_t HttpRequest::DownloadedBytes() const {
  return _transfer ? _transfer->DownloadedBytes() : _response.Body.size();
}

float HttpRequest::DownloadProgress() const {
  if (_isDone && _response.Succeeded()) return 1;
  return _transfer ? _transfer->DownloadProgress() : 0;
}

float HttpRequest::UploadProgress() const {
  if (_isDone && _response.Succeeded()) return 1;
  return _transfer ? _transfer->UploadProgress() : 0;
}

void HttpRequest::Finish(HttpResponse response) {
  _response = std::move(response);
  _isDone = true;
}

void HttpRequest::Notify() {
  // Emptied before the call, which may destroy this request: nothing here touches a member
  // afterwards.
  if (const Action onDone = std::exchange(_onDone, nullptr)) onDone();
}

bool Http::IsBusy() { return Global<NetworkThread>().IsBusy(); }

}  // namespace plumbay
