#include "modules/ulvas/service/coord_controller.h"

#include "modules/core/json/json_provider.h"
#include "modules/ulvas/analytics.h"
#include "modules/ulvas/server_link.h"
#include "modules/ulvas/service/protocol.h"

namespace plumbay::ulvas {

CoordController::CoordController(IWebRequestProvider& web, Ref<UlvasServerLink> link, CacheController& cache,
                                 const IJsonProvider& json, const IRequestsHeadersProvider& headers)
    : _web(web), _link(std::move(link)), _cache(cache), _json(json), _headers(headers) {
  ReadStoredList();
  RequestCoordUntilGot();
}

void CoordController::ResetRequestCoordCooldown() {
  _cooldownIndex = 0;
  RequestCoordUntilGot();
}

void CoordController::RefreshCDNs() {
  _cdns.clear();
  ResetRequestCoordCooldown();
}

void CoordController::ReadStoredList() {
  const auto text = _cache.GetCoordsContent();
  if (!text) return;
  try {
    _cdns = _json.FromJson<CoordContentResponseModel>(*text).Cdn;
  } catch (const JsonError& error) {
    Analytics::SendGameHandledException(GameHandledException::parse_error, CoordApi, error.what());
    _cache.ClearCoordsContent();
  }
}

void CoordController::RequestCoordUntilGot() {
  if (_isRequesting) return;
  _cooldown.Stop();
  if (!CanReachService(*_link)) return RetryLater();

  const auto onAnswer = [this](const WebRequestResponse& response) {
    _isRequesting = false;
    if (!AdoptAnswer(response)) return RetryLater();
    OnCDNsUpdated();
  };
  const HttpHeaders headers = CoordRequestHeaders(_headers);
  _isRequesting = true;
  _web.Get(_link->GetLink() + CoordApi, _link->GetTimeout(), headers, Guarded(this, onAnswer),
           StallLimits(*_link));
}

bool CoordController::AdoptAnswer(const WebRequestResponse& response) {
  if (!response.Success || response.Bytes.empty()) return false;
  try {
    const auto content = _json.FromJson<CoordResponseModel>(AsText(response.Bytes)).Content;
    if (!content) throw JsonError("The answer has no content");
    // Even an empty list replaces a good one: that is how the service withdraws its CDNs.
    _cdns = content->Cdn;
    _cache.CacheCoord(_json.ToJson(*content));
    return HasCDNs();
  } catch (const JsonError& error) {
    Analytics::SendGameHandledException(GameHandledException::parse_error, _link->GetLink() + CoordApi,
                                        error.what());
    return false;
  }
}

void CoordController::RetryLater() {
  const std::vector<int> delays = _link->GetRequestDelays();
  _cooldown.Start(WaitRequestCooldown(delays.at(std::min(_cooldownIndex++, delays.size() - 1))));
}

Routine CoordController::WaitRequestCooldown(int seconds) {
  co_await Seconds(seconds);
  RequestCoordUntilGot();
}

}  // namespace plumbay::ulvas
