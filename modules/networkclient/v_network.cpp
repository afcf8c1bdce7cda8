/*
 * Drives HTTP requests one frame at a time. A request starts at once when a slot is free and
 * otherwise joins a wait list sorted by priority; each frame charges the waiting retries, advances
 * the running attempts and then fills the slots that came free. VNetworkRequest keeps what
 * outlives an attempt, such as the time spent, and its State tells the queue whether to keep, drop
 * or requeue it. Callbacks run in the middle of this work and may send new requests, so the loops
 * walk copies of the lists.
 */
#include "modules/networkclient/v_network.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/net/reachability.h"
#include "engine/net/stall_watch.h"
#include "engine/scene/frame_time.h"

namespace plumbay {
namespace {

using Reason = VNetworkRequestFailedReason;

// Counts retries, not attempts: after attempt 5 fails, 5 <= 5 still asks for another, and only the
// failure of attempt 6 ends the request.
constexpr int RetryAttempts = 5;
constexpr std::string_view NoInternetError = "No internet";

bool IsFinalCode(int64_t code) { return code == 400 || code == 422; }

HttpHeaders HeadersToSend(const HttpHeaders& asked) {
  HttpHeaders headers;
  for (const auto& [name, value] : asked) {
    if (IsHttpHeaderName(name) && IsHttpHeaderValue(value)) {
      headers.Set(name, value);
    } else if (!name.empty()) {
      Log::Error("The header \"" + name + "\" cannot be sent");
    }
  }
  // A missing connection header counts as keep-alive. The caller's own keep-alive value is then
  // replaced, while another connection value, such as "close", leaves both headers as asked.
  if (headers.Find("connection").value_or("keep-alive") == "keep-alive") {
    headers.Set("connection", "keep-alive");
    headers.Set("keep-alive", "timeout=600, max=1000");
  }
  return headers;
}

}  // namespace

// One request through all its attempts.
class VNetwork::VNetworkRequest {
 public:
  enum class State { Running, Finished, NeedsRetry };

  VNetworkRequest(VNetworkRequestModel model, HttpMethod type) : _model(std::move(model)), _type(type) {}

  const VNetworkRequestModel& Model() const { return _model; }
  int AttemptNumber() const { return _attemptNumber; }
  // Zero or less means no limit. The sum runs over all attempts, so a retry gets only what the
  // earlier ones left.
  bool TimedOut() const { return _model.TimeOutSeconds > 0 && _secondsSpent > _model.TimeOutSeconds; }
  void ChargeFrame() { _secondsSpent += Time::Delta(); }

  void Execute() {
    ++_attemptNumber;
    _lastAttemptSeconds = 0;
    // A provider makes a handler for each attempt; without one, the same handler serves them all.
    _handler = _model.DownloadHandlerProvider ? _model.DownloadHandlerProvider() : _model.DownloadHandler;
    // The limit is rounded up because the option takes whole seconds: 2.5 becomes 3, and 0.5 does
    // not become 0. The exact limit is kept by TimedOut in Process.
    _engineRequest.emplace(HttpOptions{.Method = _type,
                                       .Url = _model.Url,
                                       .Headers = HeadersToSend(_model.Headers),
                                       .Body = _model.Data,
                                       .TimeoutSeconds = static_cast<int>(std::ceil(_model.TimeOutSeconds)),
                                       .MaxBodyBytes = _model.MaxBodyBytes,
                                       .DownloadPath = _handler ? _handler->File() : ""});
    _watch.emplace(_model.FirstByteDownloadedTimeOutSeconds, _model.DownloadedBytesChangedTimeoutSeconds,
                   Time::Now());
  }

  // One frame of the attempt under way.
  State Process() {
    ChargeFrame();
    _lastAttemptSeconds += Time::Delta();
    if (!_engineRequest->IsDone()) {
      // Checked only while the exchange is unfinished, so a successful answer that is already
      // there counts even past the limit.
      if (TimedOut()) {
        _engineRequest->Abort();
        _lastError = HttpRequest::TimeoutError;
        return Fail(Reason::TimeOut);
      }
      const StallWatch::Verdict verdict = _watch->Check(_engineRequest->DownloadedBytes(), Time::Now());
      return verdict == StallWatch::Verdict::Fine ? State::Running : GiveUpAttempt(verdict);
    }
    // Read before Conclude, which moves the body out of the response. Release has to come last: it
    // destroys that response and may dispose the handler that the success callback receives.
    const bool succeeded = _engineRequest->Response().Succeeded();
    const State state = Conclude(_engineRequest->Response());
    Release(succeeded);
    return state;
  }

  State Fail(Reason reason, int64_t code = -1) const {
    if (_model.OnFailed)
      RunLogged("a request's callback", [&] { _model.OnFailed({_model.Url, code, reason, _lastError}); });
    return State::Finished;
  }

  void RefuseOffline() {
    _lastError = NoInternetError;
    Fail(Reason::NoInternet);
  }

 private:
  State GiveUpAttempt(StallWatch::Verdict verdict) {
    const bool isSilent = verdict == StallWatch::Verdict::NoFirstByte;
    _lastError = Format(
        "The server sent {0} for {1} s", isSilent ? "nothing" : "no further byte",
        isSilent ? _model.FirstByteDownloadedTimeOutSeconds : _model.DownloadedBytesChangedTimeoutSeconds);
    Log::Warning("[Net] " + _lastError + "; the attempt is given up");
    _engineRequest->Abort();
    Release(/*succeeded=*/false);
    return _attemptNumber <= RetryAttempts ? State::NeedsRetry : Fail(Reason::MaxRetryAttemptsAchieved);
  }

  // The attempt's exchange, and the handler that the provider made for it unless it is the caller's now.
  void Release(bool succeeded) {
    // Without a provider the handler is left alone, since the next attempt uses it again.
    if (_model.DownloadHandlerProvider && _handler &&
        (!succeeded || _model.DisposeDownloadHandlerAfterSuccess)) {
      _handler->Dispose();
    }
    _engineRequest.reset();
  }

  State Conclude(HttpResponse& response) {
    if (!_handler || _handler->IsDisposed()) return Fail(Reason::DownloadHandlerDisposed);
    _handler->SetData(std::move(response.Body));
    if (response.Succeeded()) return Succeed(response);
    _lastError = response.Error;
    // The order decides the reason: a final answer is reported as such even when the time is up,
    // and spent time rules out a retry.
    if (IsFinalCode(response.Code) || HttpRequest::IsRedirectFailure(response))
      return Fail(Reason::ResponseCode, response.Code);
    if (TimedOut()) return Fail(Reason::TimeOut);
    return _attemptNumber <= RetryAttempts ? State::NeedsRetry : Fail(Reason::MaxRetryAttemptsAchieved);
  }

  State Succeed(const HttpResponse& response) const {
    // The attempt number less one is the number of retries: success on attempt 3 gives 2. The
    // seconds are those of this attempt alone.
    const VNetworkRequestSucceedResult result{_model.Url,         response.Headers,    response.Code,
                                              _attemptNumber - 1, _lastAttemptSeconds, _handler};
    if (_model.OnSuccess) RunLogged("a request's callback", [&] { _model.OnSuccess(result); });
    return State::Finished;
  }

  const VNetworkRequestModel _model;
  const HttpMethod _type;
  int _attemptNumber = 0;
  double _secondsSpent = 0;
  float _lastAttemptSeconds = 0;
  std::shared_ptr<DownloadHandler> _handler;
  std::optional<HttpRequest> _engineRequest;
  std::optional<StallWatch> _watch;  // Of the attempt under way.
  std::string _lastError;
};

VNetwork::VNetwork(uint8_t concurrentRequestsAvailable)
    : _concurrentRequestsAvailable(concurrentRequestsAvailable) {
  _ticks.EachFrame([this] { OnUpdate(); });
}

bool VNetwork::HasInternet() const { return Reachability::HasNetwork(); }

uint64_t VNetwork::Request(VNetworkRequestModel model, HttpMethod type) {
  const auto request = std::make_shared<VNetworkRequest>(std::move(model), type);
  if (request->Model().InternetCheck && !HasInternet()) {
    request->RefuseOffline();
    return 0;
  }
  TryExecuteRequest(request);
  return ++_requestsCreated;
}

void VNetwork::TryExecuteRequest(const RequestPtr& request) {
  if (!HasRoom()) return AddRequestToWaitingList(request);
  request->Execute();
  _requestsInProcess.push_back(request);
}

// Among equal priorities the newest goes first.
void VNetwork::AddRequestToWaitingList(const RequestPtr& request) {
  // The first entry of equal or lower priority marks the place: with 9, 5, 5, 1 waiting, a new 5
  // goes in front of both others. With no such entry it goes to the end.
  const auto place = std::ranges::find_if(_waitList, [&](const RequestPtr& other) {
    return other->Model().Priority <= request->Model().Priority;
  });
  _waitList.insert(place, request);
}

void VNetwork::OnUpdate() {
  CheckWaitListRequestsTimeOut();
  ProcessRequests();
}

void VNetwork::CheckWaitListRequestsTimeOut() {
  for (const RequestPtr& request : std::vector(_waitList)) {
    // Waiting for the first or the second attempt is free.
    if (request->AttemptNumber() < 2) continue;
    request->ChargeFrame();
    if (!request->TimedOut()) continue;
    // Erased before the callback, which may add requests; the copy being walked keeps this one
    // alive.
    std::erase(_waitList, request);
    request->Fail(Reason::TimeOut);
  }
}

void VNetwork::ProcessRequests() {
  // A finished request keeps its place during the callbacks, so that those they send cannot jump the queue.
  std::vector<RequestPtr> done, retries;
  for (const RequestPtr& request : std::vector(_requestsInProcess)) {
    const auto state = request->Process();
    if (state != VNetworkRequest::State::Running) done.push_back(request);
    if (state == VNetworkRequest::State::NeedsRetry) retries.push_back(request);
  }
  for (const RequestPtr& request : done) std::erase(_requestsInProcess, request);
  // Waiting requests come before this frame's retries. With one slot freed by a failed attempt and
  // one request waiting, the waiting one takes it and the retry joins the list, placed by
  // priority.
  while (HasRoom() && !_waitList.empty()) {
    const RequestPtr next = _waitList.front();
    _waitList.erase(_waitList.begin());
    TryExecuteRequest(next);
  }
  for (const RequestPtr& request : retries) TryExecuteRequest(request);
}

}  // namespace plumbay
