// Web requests over the engine's HTTP, with a watchdog routine for servers that are silent or stall.
#pragma once

#include <map>

#include "engine/scene/routine_scope.h"
#include "modules/backend/web_request_provider.h"

namespace plumbay {

class EngineWebRequestProvider : public IWebRequestProvider {
 public:
  explicit EngineWebRequestProvider(bool useGzipCompression = false)
      : _useGzipCompression(useGzipCompression) {}

  void Abort(int64_t requestId) override { _activeRequests.erase(requestId); }
  void AbortAll() override { _activeRequests.clear(); }

 protected:
  Handle Request(Exchange exchange, Callback callback, const WebRequestOptions& options) override;

  // A request's id. Always from the real clock: a virtual one stands still for a whole frame.
  virtual int64_t ReadTicks() const;
  // The body that a finished exchange is answered with. A gzip body that would unpack past its bound fails
  // the exchange, as an answer past it does on the way.
  virtual Bytes HandleRequest(HttpResponse& response, uint64_t maxBytes) const;
  virtual HttpHeaders HandleRequestError(const HttpResponse& response) const;

 private:
  // Destroying it ends the exchange and its watchdog.
  struct ActiveRequest {
    std::optional<HttpRequest> Request;
    RoutineScope Watchdog;
    Callback OnFinished;
    uint64_t MaxBodyBytes = 0;
  };

  HttpOptions Prepare(Exchange exchange, const WebRequestOptions& options) const;
  Routine Watch(int64_t id, Ref<HttpRequest> request, WebRequestOptions limits);
  void OnExchangeDone(int64_t id);
  void HandleRequestFinished(int64_t id, WebRequestResponse response);

  std::map<int64_t, ActiveRequest> _activeRequests;
  bool _useGzipCompression;
};

}  // namespace plumbay
