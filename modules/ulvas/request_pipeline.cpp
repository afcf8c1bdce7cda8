// How a request reaches the network: it takes a slot or waits for one, asks the service which of its ids have
// changed, downloads those one after another, and gives the slot back.
#include <algorithm>

#include "engine/base/strings.h"
#include "modules/core/json/json_provider.h"
#include "modules/ulvas/analytics.h"
#include "modules/ulvas/request_resource_model.h"
#include "modules/ulvas/server_link.h"
#include "modules/ulvas/service/protocol.h"

namespace plumbay {
namespace {

using namespace ulvas;
using Listing = std::vector<ResourceResponseModel>;

constexpr int RequestStartedProgress = 1;
constexpr int CoordAvailableProgress = 3;
constexpr int SublinkAvailableProgress = 6;
// A transfer that holds all its bytes is no answer yet: it may be an error page, or an id that the cache
// refuses. So a download carries the request no further than this, and only delivery completes it.
constexpr int MostProgressOfADownload = UlvasRequest::Complete - 1;

bool Has(const ResourceIds& ids, const std::string& id) { return std::ranges::count(ids, id) > 0; }

std::string RetryKey(const ResourceIds& ids) { return Join(ids, "_"); }

ResourceIds IdsOf(const Listing& listed) {
  ResourceIds ids;
  for (const ResourceResponseModel& element : listed) ids.push_back(element.ResourceId);
  return ids;
}

// Nothing for an answer that is empty, null or unreadable. An id listed twice counts once.
std::optional<Listing> ReadListing(const IJsonProvider& json, const Bytes& body, const ResourceIds& asked) {
  if (body.empty()) return std::nullopt;
  try {
    auto listed = json.FromJson<std::optional<Listing>>(AsText(body));
    std::set<std::string> seen;
    if (listed)
      std::erase_if(*listed, [&](const auto& element) { return !seen.insert(element.ResourceId).second; });
    return listed;
  } catch (const JsonError& error) {
    Analytics::SendGameHandledException(GameHandledException::parse_error, Join(asked, ", "), error.what());
    return std::nullopt;
  }
}

CachedResourceMeta MetaOf(const ResourceResponseModel& element) {
  return {.ETag = element.ETag.empty() ? std::nullopt : std::optional(element.ETag),
          .ExpirationSeconds = std::max(element.ExpirationTime, 0),
          .LastAccessTimeUtc = Clock::UtcNow().ToString()};
}

}  // namespace

struct ResourcesProvider::CdnBatch {
  ResourceIds Failed;
  ResourceIds ToRetry;
};

void ResourcesProvider::RequestResource(RequestResourceModel model) {
  const auto request = std::make_shared<RequestResourceModel>(std::move(model));
  request->SetProgress(RequestStartedProgress);
  if (!request->IsSilent) StopRetries(request->ResourcesId);
  if (!CanReachService(*_serverLink)) {
    StartRequestSilentRetries(request->ResourcesId, *request);
    return request->Fail(request->ResourcesId);
  }
  if (!_coord.HasCDNs()) {
    AddRequestToWaitList(request);
    return _coord.ResetRequestCoordCooldown();
  }
  request->SetProgress(CoordAvailableProgress);
  if (!HasFreeSlot()) return AddRequestToWaitList(request);
  RequestResourceUrl(request);
}

void ResourcesProvider::AddRequestToWaitList(const Request& request) {
  _waitList.push_back(request);
  if (_serverLink->GetTimeout() <= 0) return;
  request->WaitTimeout = _routines.Start(TimeoutForRequestInWaitList(request));
}

Routine ResourcesProvider::TimeoutForRequestInWaitList(Request request) {
  co_await Seconds(_serverLink->GetTimeout());
  std::erase(_waitList, request);
  StartRequestSilentRetries(request->ResourcesId, *request);
  request->Call(request->OnFailed, request->ResourcesId);
}

void ResourcesProvider::DoNextRequestInWaitList() {
  if (_waitList.empty() || !HasFreeSlot()) return;
  const Request next = *std::ranges::max_element(_waitList, {}, &RequestResourceModel::Priority);
  std::erase(_waitList, next);
  next->WaitTimeout.Stop();
  RequestResourceUrl(next);
}

void ResourcesProvider::HandleCdNsUpdated() {
  _coord.OnCDNsUpdated.RemoveAll(this);
  for (size_t waiting = _waitList.size(); waiting > 0; --waiting) DoNextRequestInWaitList();
}

void ResourcesProvider::OnRequestFinished() {
  --_requestsInProcessNow;
  DoNextRequestInWaitList();
}

void ResourcesProvider::RequestResourceUrl(const Request& request) {
  std::vector<std::pair<std::string, std::string>> tags;
  for (const std::string& id : request->ResourcesId) {
    const auto meta = _cache.GetCachedResourceMeta(id);
    tags.emplace_back(id, meta ? meta->ETag.value_or("") : "");
  }
  const auto onAnswer = [this, request](const WebRequestResponse& response) {
    if (!response.Success) return OnContentRequestFailed(request, response);
    if (auto listed = ReadListing(*_jsonProvider, response.Bytes, request->ResourcesId)) {
      return OnContentListed(request, std::move(*listed));
    }
    request->Fail(request->Awaited.empty() ? request->ResourcesId : request->Awaited);
    OnRequestFinished();
  };
  const HttpHeaders headers = ContentRequestHeaders(*_headersProvider);
  ++_requestsInProcessNow;
  _web.Post(_serverLink->GetLink() + ResourceApi, _serverLink->GetTimeout(), headers,
            ToBytes(_jsonProvider->ToJson(tags)), onAnswer);
}

void ResourcesProvider::OnContentRequestFailed(const Request& request, const WebRequestResponse& response) {
  request->Fail(request->ResourcesId);
  if (NeedRetryByCode(response)) {
    StartRequestSilentRetries(request->ResourcesId, *request);
  } else {
    StopRetries(request->ResourcesId);
  }
  OnRequestFinished();
}

void ResourcesProvider::OnContentListed(const Request& request, Listing listed) {
  request->SetProgress(SublinkAvailableProgress);
  const ResourceIds listedIds = IdsOf(listed);
  ResourceIds unlisted = request->ResourcesId;
  std::erase_if(unlisted, [&](const std::string& id) { return Has(listedIds, id); });
  if (!unlisted.empty() || listed.size() != request->ResourcesId.size()) {
    StopRetries(request->ResourcesId);
    SettleUnlisted(request, unlisted);
  }
  if (listed.empty()) return OnRequestFinished();
  _routines.Start(RequestResourcesFromCdn(request, std::move(listed)));
}

// The service calls these current, which is only good news for those that are stored.
void ResourcesProvider::SettleUnlisted(const Request& request, const ResourceIds& unlisted) {
  ResourceIds missing;
  for (const auto& [id, path] : _cache.ProvideResourcePath(unlisted, missing)) {
    _cache.UpdateResourceExpirationSeconds(id, 0);
    if (!Has(request->Awaited, id)) continue;
    // Another request has stored it while this one waited.
    _cache.ProvideResourceAsBytesArray(id, _serverLink->GetTimeout(),
                                       [request, id = id](std::optional<Bytes> bytes) {
                                         if (!bytes) return request->Fail({id});
                                         request->Deliver(id, std::move(*bytes));
                                       });
  }
  if (missing.empty()) request->SetProgress(UlvasRequest::Complete);
  std::erase_if(missing, [&](const std::string& id) { return !Has(request->Awaited, id); });
  request->Fail(missing);
}

Routine ResourcesProvider::RequestResourcesFromCdn(Request request, Listing listed) {
  CdnBatch batch;
  for (const ResourceResponseModel& element : listed) {
    Routine download = RequestResourceFromCdn(request, element, &batch);
    co_await download;
  }
  const bool gotAllAwaited = std::ranges::all_of(
      request->Awaited, [&](const std::string& id) { return request->Delivered.contains(id); });
  if (batch.Failed.empty()) {
    StopRetries(IdsOf(listed));
    if (gotAllAwaited) request->SetProgress(UlvasRequest::Complete);
  }
  OnRequestFinished();

  // The client hears nothing of ids that the service added by itself.
  std::erase_if(batch.Failed, [&](const std::string& id) { return !Has(request->ResourcesId, id); });
  std::erase_if(batch.ToRetry, [&](const std::string& id) { return !Has(request->ResourcesId, id); });
  request->Fail(batch.Failed);
  if (!batch.ToRetry.empty()) StartRequestSilentRetries(batch.ToRetry, *request);
}

Routine ResourcesProvider::RequestResourceFromCdn(Request request, ResourceResponseModel element,
                                                  CdnBatch* batch) {
  const std::string& id = element.ResourceId;
  const std::vector<std::string> cdns = _coord.CDNs();
  WebRequestResponse response;
  std::string url;
  for (const std::string& cdn : cdns) {
    url = cdn + "/" + element.Url;
    Routine download = Download(url, request->UlvasRequest, &response);
    co_await download;
    // Any answer is final: only a silent CDN makes way for the next.
    if (!response.ServerTimedOut) break;
  }

  if (response.Success) {
    _cache.CacheResource(id, response.Bytes, MetaOf(element));
    if (Has(request->Awaited, id)) request->Deliver(id, std::move(response.Bytes));
    co_return;
  }
  if (!cdns.empty()) {
    Analytics::SendGameHandledException(
        GameHandledException::download_error, url,
        response.ServerTimedOut ? "Server timedOut error on download file " : "Error on download file ");
  }
  batch->Failed.push_back(id);
  if (NeedRetryByCode(response)) {
    batch->ToRetry.push_back(id);
  } else {
    StopRetries({id});
  }
}

Routine ResourcesProvider::Download(std::string url, Handle handle, WebRequestResponse* response) {
  const auto answer = std::make_shared<std::optional<WebRequestResponse>>();
  WebRequestOptions options = StallLimits(*_serverLink);
  options.MaxBodyBytes = BodyLimits::Pack;
  const auto request = _web.Get(
      url, _serverLink->GetTimeout(), {}, [answer](const WebRequestResponse& given) { *answer = given; },
      options);
  while (!*answer) {
    if (handle) {
      const int progress = static_cast<int>(request->DownloadProgress() * UlvasRequest::Complete);
      handle->SetProgress(std::min(progress, MostProgressOfADownload));
    }
    co_await NextFrame();
  }
  *response = std::move(**answer);
}

void ResourcesProvider::StartRequestSilentRetries(const ResourceIds& ids,
                                                  const RequestResourceModel& origin) {
  if (origin.IsSilent) return;
  StopRetries(ids);
  _retries[RetryKey(ids)] =
      _routines.Start(SilentRequestingResource(ids, origin.Priority, origin.OnRetrySuccess));
}

// An attempt that settles the matter stops this routine through StopRetries.
Routine ResourcesProvider::SilentRequestingResource(ResourceIds ids, int priority,
                                                    Receiver<BytesById> onRetrySuccess) {
  const std::vector<int> delays = _serverLink->GetRequestDelays();
  for (const int delay : delays) {
    co_await Seconds(delay);
    const auto finished = std::make_shared<bool>(false);
    RequestResourceModel attempt{
        .ResourcesId = ids, .NeedCallCallbacks = true, .Priority = priority, .IsSilent = true};
    attempt.OnFailed = [finished](const ResourceIds&) { *finished = true; };
    attempt.OnSuccess = [finished, onRetrySuccess](const BytesById& delivered) {
      *finished = true;
      RequestResourceModel::Call(onRetrySuccess, delivered);
    };
    _cache.ProvideResourcePath(ids, attempt.Awaited);
    RequestResource(std::move(attempt));
    while (!*finished) co_await NextFrame();
  }
  _retries.erase(RetryKey(ids));
}

void ResourcesProvider::StopRetries(const ResourceIds& ids) {
  if (const auto entry = _retries.extract(RetryKey(ids))) entry.mapped().Stop();
}

}  // namespace plumbay
