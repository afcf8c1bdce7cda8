// The Ulvas asset service: downloadable resources by id, as bytes or as the path of a file. A stored resource
// is served at once and refreshed quietly for next time; a missing one is downloaded. A failed request is
// retried in the background, and what a retry brings goes to its retry-success callback.
//
// Main thread only. Any callback may be left out, and may run before the call returns. With several ids the
// success callback runs once for each resource that arrives, with all that have arrived so far. A request
// served from the cache hears nothing of its refresh.
#pragma once

#include <optional>

#include "modules/backend/engine_web_request_provider.h"
#include "modules/ulvas/cache/cache_controller.h"
#include "modules/ulvas/service/coord_controller.h"
#include "modules/ulvas/ulvas_request.h"

namespace plumbay {

class IConfigController;

namespace ulvas {
struct ResourceResponseModel;
}

class ResourcesProvider : public virtual Tracked {
 public:
  template <class T>
  using Receiver = ulvas::Receiver<T>;
  using ResourceIds = ulvas::ResourceIds;
  using BytesById = ulvas::BytesById;
  using PathsById = ulvas::PathsById;
  using Handle = std::shared_ptr<UlvasRequest>;

  static constexpr int DefaultRequestsQueueSize = 4;

  // `requestsQueueSize` is how many requests may be under way at once; 0 or less is no limit.
  ResourcesProvider(const IConfigController& config, Ref<UlvasServerLink> serverLink,
                    std::shared_ptr<const IJsonProvider> jsonProvider,
                    std::shared_ptr<const IRequestsHeadersProvider> headersProvider,
                    int requestsQueueSize = DefaultRequestsQueueSize);

  bool IsResourceCached(const std::string& id) const { return _cache.IsResourceCached(id); }
  void InvalidateResource(const std::string& id) { _cache.ClearCachedResource(id); }

  // The stored file, if there is one. Either way the resource is then brought up to date quietly.
  std::optional<std::string> GetResourcePath(const std::string& id);

  // A higher priority leaves the waiting list sooner.
  Handle GetResourceAsBytesArray(const std::string& id, Receiver<Bytes> onSuccess, Action onFailed,
                                 Receiver<Bytes> onRetrySuccess = {}, int priority = 0);
  Handle GetResourcesAsBytesArrays(const ResourceIds& ids, Receiver<BytesById> onSuccess,
                                   Receiver<ResourceIds> onFailed, Receiver<BytesById> onRetrySuccess = {},
                                   int priority = 0);
  Handle GetResourcePathAsync(const std::string& id, Receiver<std::string> onSuccess, Action onFailed,
                              Receiver<std::string> onRetrySuccess = {}, int priority = 0);
  // When some of the ids are missing, only those are delivered.
  Handle GetResourcesPathsAsync(const ResourceIds& ids, Receiver<PathsById> onSuccess,
                                Receiver<ResourceIds> onFailed, Receiver<PathsById> onRetrySuccess = {},
                                int priority = 0);

 private:
  struct RequestResourceModel;
  using Request = std::shared_ptr<RequestResourceModel>;
  struct CdnBatch;

  Handle GenerateResourceRequest() { return std::make_shared<UlvasRequest>(++_lastResourceRequestId); }
  void OnStoredBytesRead(RequestResourceModel request, const BytesById& stored);
  Receiver<BytesById> PathDelivery(Receiver<PathsById> onSuccess, Receiver<ResourceIds> onFailed);
  Routine WaitForResourcesExist(ResourceIds ids, Receiver<PathsById> onSuccess,
                                Receiver<ResourceIds> onFailed);

  // The pipeline (request_pipeline.cpp): a slot, the content request, the downloads, the retries.
  void RequestResource(RequestResourceModel model);
  bool HasFreeSlot() const { return _requestsQueueSize <= 0 || _requestsInProcessNow < _requestsQueueSize; }
  void AddRequestToWaitList(const Request& request);
  Routine TimeoutForRequestInWaitList(Request request);
  void DoNextRequestInWaitList();
  void HandleCdNsUpdated();
  void OnRequestFinished();

  void RequestResourceUrl(const Request& request);
  void OnContentRequestFailed(const Request& request, const WebRequestResponse& response);
  void OnContentListed(const Request& request, std::vector<ulvas::ResourceResponseModel> listed);
  void SettleUnlisted(const Request& request, const ResourceIds& unlisted);
  Routine RequestResourcesFromCdn(Request request, std::vector<ulvas::ResourceResponseModel> listed);
  Routine RequestResourceFromCdn(Request request, ulvas::ResourceResponseModel element, CdnBatch* batch);
  Routine Download(std::string url, Handle handle, WebRequestResponse* response);

  void StartRequestSilentRetries(const ResourceIds& ids, const RequestResourceModel& origin);
  Routine SilentRequestingResource(ResourceIds ids, int priority, Receiver<BytesById> onRetrySuccess);
  void StopRetries(const ResourceIds& ids);

  Ref<UlvasServerLink> _serverLink;
  std::shared_ptr<const IJsonProvider> _jsonProvider;
  std::shared_ptr<const IRequestsHeadersProvider> _headersProvider;
  ulvas::CacheController _cache;
  EngineWebRequestProvider _web;
  ulvas::CoordController _coord;

  uint64_t _lastResourceRequestId = 0;
  int _requestsQueueSize;
  int _requestsInProcessNow = 0;
  std::vector<Request> _waitList;  // In order of arrival.
  std::map<std::string, RoutineHandle> _retries;
  RoutineScope _routines;
};

}  // namespace plumbay
