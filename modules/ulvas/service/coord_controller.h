// Keeps the list of CDNs: the stored one at first, then the service's, for which it asks after ever longer
// delays until it gets one that is not empty.
#pragma once

#include "modules/backend/web_request_provider.h"
#include "modules/ulvas/cache/cache_controller.h"

namespace plumbay {
class IRequestsHeadersProvider;
class UlvasServerLink;
}  // namespace plumbay

namespace plumbay::ulvas {

class CoordController : public virtual Tracked {
 public:
  // What is given by reference must outlive this.
  CoordController(IWebRequestProvider& web, Ref<UlvasServerLink> link, CacheController& cache,
                  const IJsonProvider& json, const IRequestsHeadersProvider& headers);

  const std::vector<std::string>& CDNs() const { return _cdns; }
  bool HasCDNs() const { return !_cdns.empty(); }

  // Asks now, unless a request is under way, and starts the delays over.
  void ResetRequestCoordCooldown();
  // The same, forgetting the list meanwhile.
  void RefreshCDNs();

  // An answer carried a list that is not empty.
  Event<> OnCDNsUpdated;

 private:
  void ReadStoredList();
  void RequestCoordUntilGot();
  bool AdoptAnswer(const WebRequestResponse& response);
  void RetryLater();
  Routine WaitRequestCooldown(int seconds);

  IWebRequestProvider& _web;
  Ref<UlvasServerLink> _link;
  CacheController& _cache;
  const IJsonProvider& _json;
  const IRequestsHeadersProvider& _headers;

  std::vector<std::string> _cdns;
  bool _isRequesting = false;
  size_t _cooldownIndex = 0;
  RoutineScope _cooldown;
};

}  // namespace plumbay::ulvas
