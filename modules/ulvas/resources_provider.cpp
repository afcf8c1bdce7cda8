#include "modules/ulvas/resources_provider.h"

#include <algorithm>

#include "modules/ulvas/analytics.h"
#include "modules/ulvas/request_resource_model.h"
#include "modules/ulvas/server_link.h"

namespace plumbay {
namespace {

using namespace ulvas;

constexpr double FileExistsTimeoutSeconds = 5;

// The cache may report as soon as it exists, so this comes before it.
Ref<UlvasServerLink> AfterAnalyticsInit(const IConfigController& config, Ref<UlvasServerLink> link) {
  Analytics::Init(config);
  return link;
}

ResourceIds Distinct(const ResourceIds& ids) {
  ResourceIds distinct;
  for (const std::string& id : ids) {
    if (std::ranges::count(distinct, id) == 0) distinct.push_back(id);
  }
  return distinct;
}

// These two make the callbacks of a request for several ids out of those for one.
template <class T>
Receiver<std::map<std::string, T>> ForOneId(const std::string& id, Receiver<T> receiver) {
  if (!receiver) return nullptr;
  return [id, receiver](const auto& delivered) { receiver(delivered.at(id)); };
}

Receiver<ResourceIds> FailureForOneId(Action onFailed) {
  if (!onFailed) return nullptr;
  return [onFailed](const ResourceIds&) { onFailed(); };
}

}  // namespace

ResourcesProvider::ResourcesProvider(const IConfigController& config, Ref<UlvasServerLink> serverLink,
                                     std::shared_ptr<const IJsonProvider> jsonProvider,
                                     std::shared_ptr<const IRequestsHeadersProvider> headersProvider,
                                     int requestsQueueSize)
    : _serverLink(AfterAnalyticsInit(config, std::move(serverLink))),
      _jsonProvider(std::move(jsonProvider)),
      _headersProvider(std::move(headersProvider)),
      _cache(_jsonProvider),
      _coord(_web, _serverLink, _cache, *_jsonProvider, *_headersProvider),
      _requestsQueueSize(requestsQueueSize) {
  if (!_coord.HasCDNs()) _coord.OnCDNsUpdated.Add(this, &ResourcesProvider::HandleCdNsUpdated);
}

std::optional<std::string> ResourcesProvider::GetResourcePath(const std::string& id) {
  auto path = _cache.ProvideResourcePath(id);
  RequestResource({.ResourcesId = {id}});
  return path;
}

ResourcesProvider::Handle ResourcesProvider::GetResourceAsBytesArray(const std::string& id,
                                                                     Receiver<Bytes> onSuccess,
                                                                     Action onFailed,
                                                                     Receiver<Bytes> onRetrySuccess,
                                                                     int priority) {
  return GetResourcesAsBytesArrays({id}, ForOneId(id, std::move(onSuccess)),
                                   FailureForOneId(std::move(onFailed)),
                                   ForOneId(id, std::move(onRetrySuccess)), priority);
}

ResourcesProvider::Handle ResourcesProvider::GetResourcesAsBytesArrays(const ResourceIds& ids,
                                                                       Receiver<BytesById> onSuccess,
                                                                       Receiver<ResourceIds> onFailed,
                                                                       Receiver<BytesById> onRetrySuccess,
                                                                       int priority) {
  const RequestResourceModel request{.ResourcesId = Distinct(ids),
                                     .OnSuccess = std::move(onSuccess),
                                     .OnFailed = std::move(onFailed),
                                     .OnRetrySuccess = std::move(onRetrySuccess),
                                     .NeedCallCallbacks = true,
                                     .Priority = priority,
                                     .UlvasRequest = GenerateResourceRequest()};
  _routines.Start(_cache.ProvideResourcesAsDictionary(
      request.ResourcesId, _serverLink->GetTimeout(),
      [this, request](const BytesById& stored) { OnStoredBytesRead(request, stored); }));
  return request.UlvasRequest;
}

void ResourcesProvider::OnStoredBytesRead(RequestResourceModel request, const BytesById& stored) {
  if (stored.size() == request.ResourcesId.size()) {
    request.SetProgress(UlvasRequest::Complete);
    request.Call(request.OnSuccess, stored);
    return RequestResource({.ResourcesId = request.ResourcesId, .Priority = request.Priority});
  }
  if (!stored.empty()) request.Call(request.OnSuccess, stored);
  request.Delivered = stored;
  std::ranges::copy_if(request.ResourcesId, std::back_inserter(request.Awaited),
                       [&](const std::string& id) { return !stored.contains(id); });
  RequestResource(std::move(request));
}

ResourcesProvider::Handle ResourcesProvider::GetResourcePathAsync(const std::string& id,
                                                                  Receiver<std::string> onSuccess,
                                                                  Action onFailed,
                                                                  Receiver<std::string> onRetrySuccess,
                                                                  int priority) {
  return GetResourcesPathsAsync({id}, ForOneId(id, std::move(onSuccess)),
                                FailureForOneId(std::move(onFailed)), ForOneId(id, std::move(onRetrySuccess)),
                                priority);
}

ResourcesProvider::Handle ResourcesProvider::GetResourcesPathsAsync(const ResourceIds& ids,
                                                                    Receiver<PathsById> onSuccess,
                                                                    Receiver<ResourceIds> onFailed,
                                                                    Receiver<PathsById> onRetrySuccess,
                                                                    int priority) {
  const Handle handle = GenerateResourceRequest();
  RequestResourceModel request{.ResourcesId = Distinct(ids), .Priority = priority};
  const PathsById stored = _cache.ProvideResourcePath(request.ResourcesId, request.Awaited);
  if (request.Awaited.empty()) {
    handle->SetProgress(UlvasRequest::Complete);
    request.Call(onSuccess, stored);
  } else {
    request.OnSuccess = PathDelivery(std::move(onSuccess), onFailed);
    if (onRetrySuccess) request.OnRetrySuccess = PathDelivery(std::move(onRetrySuccess), onFailed);
    request.OnFailed = std::move(onFailed);
    request.NeedCallCallbacks = true;
    request.UlvasRequest = handle;
  }
  RequestResource(std::move(request));
  return handle;
}

Receiver<BytesById> ResourcesProvider::PathDelivery(Receiver<PathsById> onSuccess,
                                                    Receiver<ResourceIds> onFailed) {
  // Each delivery repeats the ids of those before it, but an id fails only once.
  const auto failNew = [onFailed, failed = std::make_shared<std::set<std::string>>()](ResourceIds ids) {
    std::erase_if(ids, [&](const std::string& id) { return !failed->insert(id).second; });
    for (const std::string& id : ids) {
      Analytics::SendGameHandledException(GameHandledException::invalid_value, id, "Not path for resource");
    }
    if (!ids.empty()) RequestResourceModel::Call(onFailed, ids);
  };
  return [this, onSuccess, failNew](const BytesById& delivered) {
    ResourceIds ids;
    for (const auto& [id, bytes] : delivered) ids.push_back(id);
    _routines.Start(WaitForResourcesExist(std::move(ids), onSuccess, failNew));
  };
}

Routine ResourcesProvider::WaitForResourcesExist(ResourceIds ids, Receiver<PathsById> onSuccess,
                                                 Receiver<ResourceIds> onFailed) {
  // A file that is neither there nor being written will not appear by waiting.
  const auto isBeingWritten = [this](const std::string& id) { return _cache.IsCachingResource(id); };
  const double deadline = Time::Now() + FileExistsTimeoutSeconds;
  while (std::ranges::any_of(ids, isBeingWritten) && Time::Now() < deadline) co_await NextFrame();

  ResourceIds failed;
  const PathsById paths = _cache.ProvideResourcePath(ids, failed);
  if (!paths.empty()) RequestResourceModel::Call(onSuccess, paths);
  onFailed(failed);
}

}  // namespace plumbay
