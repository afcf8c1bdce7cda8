// A request queue that sends nothing: it keeps each request until the test ends it, with any status or
// failure. The real queue retries a 5xx answer and ends it as a failure without its code, so the servers'
// error statuses reach the awards only this way.
#pragma once

#include <deque>
#include <stdexcept>

#include "modules/networkclient/v_network.h"

namespace plumbay::awards {

class ScriptedQueue : public VNetwork {
 public:
  struct Sent {
    HttpMethod Method;
    VNetworkRequestModel Model;
  };

  const std::deque<Sent>& Pending() const { return _pending; }

  // End the oldest request.
  void Answer(int64_t status, Bytes body = {}) {
    Sent sent = Take();
    auto handler =
        sent.Model.DownloadHandler ? sent.Model.DownloadHandler : sent.Model.DownloadHandlerProvider();
    handler->SetData(std::move(body));
    if (sent.Model.OnSuccess) {
      sent.Model.OnSuccess({.Url = sent.Model.Url, .ResponseCode = status, .DownloadHandler = handler});
    }
  }
  void Fail(int64_t status, VNetworkRequestFailedReason reason = VNetworkRequestFailedReason::ResponseCode) {
    Sent sent = Take();
    if (sent.Model.OnFailed)
      sent.Model.OnFailed({.Url = sent.Model.Url, .ResponseCode = status, .Reason = reason});
  }

 protected:
  uint64_t Request(VNetworkRequestModel model, HttpMethod type) override {
    _pending.push_back({type, std::move(model)});
    return ++_sent;
  }

 private:
  Sent Take() {
    if (_pending.empty()) throw std::logic_error("no request is waiting");
    Sent sent = std::move(_pending.front());
    _pending.pop_front();
    return sent;
  }

  std::deque<Sent> _pending;
  uint64_t _sent = 0;
};

}  // namespace plumbay::awards
