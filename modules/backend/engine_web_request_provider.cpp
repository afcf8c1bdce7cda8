/*
 * Sends HTTP requests through the engine and answers each callback once the exchange ends or a
 * watchdog gives up on it. Request validates the headers, takes an id from the clock, and stores
 * the exchange, its watchdog and its callback under that id in _activeRequests. From there either
 * OnExchangeDone or Watch comes first, and both end in HandleRequestFinished, which removes the
 * entry before it answers. Aborting erases the entry, so no callback follows.
 */
#include "modules/backend/engine_web_request_provider.h"

#include <chrono>

#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/net/stall_watch.h"
#include "engine/scene/frame_time.h"
#include "modules/backend/header_validator.h"
#include "modules/core/compression/gzip_utils.h"

namespace plumbay {

IWebRequestProvider::Handle EngineWebRequestProvider::Request(Exchange exchange, Callback callback,
                                                              const WebRequestOptions& options) {
  // A refusal answers through the callback before Request returns, so the caller gets its error
  // and an empty handle together.
  const auto refuse = [&](const char* error) {
    if (callback) callback({.Error = error});
    return std::nullopt;
  };
  auto headers = HeaderValidator::ValidateHeadersWithAnalytics(exchange.Headers, exchange.Url,
                                                               options.AbortOnIncorrectHeader);
  if (!headers) return refuse("Incorrect Headers");
  exchange.Headers = std::move(*headers);

  const int64_t id = ReadTicks();
  // Two requests in one tick would share an entry. The later one is refused, as overwriting would
  // end the earlier exchange without an answer.
  if (_activeRequests.contains(id)) return refuse("Web Request Ticks Limit");

  HttpOptions prepared = Prepare(std::move(exchange), options);
  // Map nodes keep their address while others come and go, so the request pointer taken below
  // stays good until this entry is destroyed.
  ActiveRequest& active = _activeRequests[id];
  active.OnFinished = std::move(callback);
  active.MaxBodyBytes = options.MaxBodyBytes;
  HttpRequest* request = &active.Request.emplace(std::move(prepared), [this, id] { OnExchangeDone(id); });
  // Started last, because the routine reads the request that was just emplaced.
  active.Watchdog.Start(Watch(id, request, options));
  return WebRequest(id, request);
}

int64_t EngineWebRequestProvider::ReadTicks() const {
  using namespace std::chrono;
  // A tick is 100 nanoseconds: 1,000 ns since the epoch count as 10 ticks.
  const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch());
  return DateTime::UnixEpoch().AddTicks(sinceEpoch / 100ns).ToLocalTime().Ticks();
}

HttpOptions EngineWebRequestProvider::Prepare(Exchange exchange, const WebRequestOptions& options) const {
  // The request's own choice wins over the provider's default. Without data there is nothing to
  // pack, and both encoding headers stay as the caller gave them.
  if (exchange.Data && options.UseGzipCompression.value_or(_useGzipCompression)) {
    exchange.Data = GZipUtils::Compress(*exchange.Data);
    exchange.Headers.Set("Content-Encoding", "gzip");
    exchange.Headers.Set("Accept-Encoding", "gzip, deflate");
  }
  return {.Method = exchange.Type,
          .Url = std::move(exchange.Url),
          .Headers = std::move(exchange.Headers),
          .Body = std::move(exchange.Data).value_or(Bytes()),
          .TimeoutSeconds = exchange.TimeOut,
          .MaxBodyBytes = options.MaxBodyBytes};
}

// The limits come by value, since the routine outlives the caller's options once it first
// suspends.
Routine EngineWebRequestProvider::Watch(int64_t id, Ref<HttpRequest> request, WebRequestOptions limits) {
  StallWatch watch(limits.FirstByteDownloadedTimeOutSeconds, limits.DownloadedBytesChangedTimeoutSeconds,
                   Time::Now());
  StallWatch::Verdict verdict = StallWatch::Verdict::Fine;
  while (verdict == StallWatch::Verdict::Fine) {
    // Leaving here answers nothing; the exchange then ends through OnExchangeDone.
    if (watch.IsOver()) co_return;
    co_await NextFrame();
    verdict = watch.Check(request->DownloadedBytes(), Time::Now());
  }
  // The loop ends on one of two verdicts, so exactly one flag is set. Code keeps its default of
  // -1.
  WebRequestResponse timedOut{.ClientTimedOut = verdict == StallWatch::Verdict::Stalled,
                              .ServerTimedOut = verdict == StallWatch::Verdict::NoFirstByte};
  timedOut.Error = timedOut.ServerTimedOut ? "Server connection timeout" : "Client connection timeout";
  request->Abort();
  // Must stay the last step: the entry destroyed in there owns this routine's scope.
  HandleRequestFinished(id, std::move(timedOut));
}

void EngineWebRequestProvider::OnExchangeDone(int64_t id) {
  ActiveRequest& active = _activeRequests.at(id);
  HttpResponse& response = active.Request->Response();
  // Runs before the response is read below, because a body past its bound sets Error and so turns
  // the exchange into a failure.
  Bytes body = HandleRequest(response, active.MaxBodyBytes);
  HandleRequestFinished(id,
                        {.Success = response.Succeeded(),
                         .Headers = response.Succeeded() ? response.Headers : HandleRequestError(response),
                         .Bytes = std::move(body),
                         .ClientTimedOut = response.Error == HttpRequest::TimeoutError,
                         .Code = response.Code,
                         .Error = response.Error});
}

// With the entry out of the map, a callback may call Abort or AbortAll without destroying the
// request it is being told about. The id must still be registered, as mapped() needs a node.
void EngineWebRequestProvider::HandleRequestFinished(int64_t id, WebRequestResponse response) {
  // Unregistered before the callback, released after it.
  auto entry = _activeRequests.extract(id);
  ActiveRequest& finished = entry.mapped();
  response.Request.emplace(id, &*finished.Request);
  if (finished.OnFinished) finished.OnFinished(response);
}

Bytes EngineWebRequestProvider::HandleRequest(HttpResponse& response, uint64_t maxBytes) const {
  if (response.Headers.Find("Content-Encoding") != "gzip") return std::move(response.Body);
  try {
    auto unpacked = GZipUtils::DecompressWeb(response.Body, maxBytes);
    // When unpacking yields nothing or an empty result, the body is passed on as it came.
    return unpacked && !unpacked->empty() ? std::move(*unpacked) : std::move(response.Body);
  } catch (const GZipTooLargeError&) {
    Log::Warning(
        Format("[Net] An answer would unpack past its bound of {0} bytes and was not read", maxBytes));
    response.Error = std::string(HttpRequest::TooLargeError);
    response.IsNetworkError = true;
    return {};
  } catch (const GZipError&) {
    // Something on the way has unpacked it and left the header; the bytes then read as they came.
    return std::move(response.Body);
  }
}

HttpHeaders EngineWebRequestProvider::HandleRequestError(const HttpResponse& response) const {
  // Works on a copy, so the response keeps the headers the server sent.
  HttpHeaders headers = response.Headers;
  headers.Set(std::string(WebRequestResponse::ResponseCodeHeader), std::to_string(response.Code));
  return headers;
}

}  // namespace plumbay
