/*
 * Answers requests for bundles from the disk cache or from a list of CDNs. RequestContent gathers
 * requests for one path on a shared model, kept in _contentRequestsInProcess until the outcome is
 * known. A download arrives as a file or as bytes, is checked against the CRC, cached if wanted
 * and then loaded. A failure at any of these steps goes to TryRetryRequestWithNextCdn, which moves
 * to the next CDN until the list runs out. Unregister comes before the final callbacks, and from
 * then on no request can join the model.
 */
#include "modules/zocs/content_provider.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "modules/wrappers/app/app_controller.h"
#include "modules/zocs/analytics.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;
using namespace zocs;
using enum HandledExceptionReason;

// One caller's exception must not cost the others their answer.
template <class Callback, class... Args>
void Call(const Callback& callback, const Args&... args) {
  if (callback) RunLogged("a content request's callback", [&] { callback(args...); });
}

// Beside the content's own file, which it replaces only once it has been verified.
fs::path DownloadPathFor(const fs::path& content) {
  // "cups/gold" is downloaded to "cups/.gold.download". Being in the same folder, it can be
  // renamed into place, and a half-written file never bears the content's name.
  return content.parent_path() / ("." + content.filename().string() + ".download");
}

bool FileHasCrc(const fs::path& path, uint32_t crc) {
  // A file that cannot be read fails even with a CRC of 0, which otherwise accepts anything.
  const auto bytes = ReadFile(path);
  return bytes && ZOCSCacheController::CheckCrc(*bytes, crc);
}

}  // namespace

// One download and the requests gathered on it.
struct ZOCSContentProvider::ZOCSContentRequestModel {
  bool AnyRequestUsesCache() const {
    return std::ranges::any_of(Requests, &ZOCSContentRequest::CacheAvailable);
  }
  // Only OnSuccess counts: a request with nothing but OnCached or OnFailed is silent, yet still
  // gets those calls.
  bool IsSilent() const {
    return std::ranges::none_of(Requests, [](const auto& request) { return request.OnSuccess != nullptr; });
  }
  void AnnounceCached() const {
    // A copy, because a callback may join the download.
    for (const ZOCSContentRequest& request : std::vector(Requests)) Call(request.OnCached);
  }

  // Settles the path, CRC, CDNs and timeouts for the whole download. The same request also stands
  // in Requests, where its callbacks are served with the others.
  const ZOCSContentRequest First;
  std::vector<ZOCSContentRequest> Requests;
  size_t CdnIndex = 0;
  ZOCSContentFailure Failure{"No CDN to ask"};  // Of the last CDN asked.
};

ZOCSContentProvider::ZOCSContentProvider(Service<IMirelAppController> appController,
                                         Service<VNetwork> network, FileDataType kind,
                                         const std::string& subfolder, uint64_t mostUnpackedBytes)
    : CacheController(std::make_shared<CachedContentProvider>(
          std::make_shared<FileBinaryDataProvider>(kind, "com.tovanik.zocs/" + subfolder))),
      _appController(std::move(appController)),
      _network(std::move(network)),
      _mostUnpackedBytes(mostUnpackedBytes) {}

void ZOCSContentProvider::RequestContent(ZOCSContentRequest request) {
  // Requests are joined by path alone. One that arrives with another CRC or CDN list still gets
  // what the first one asked for.
  const auto [entry, isFirst] = _contentRequestsInProcess.try_emplace(request.RelativePath);
  if (isFirst) entry->second = std::make_shared<ZOCSContentRequestModel>(ZOCSContentRequestModel{request});
  // Shares ownership, because Unregister erases the map's entry while the callbacks still run over
  // the model.
  const Model model = entry->second;
  model->Requests.push_back(request);
  // The entry is already in the map, so a callback that asks for the same path again joins this
  // download. Ids start at 1.
  Call(request.OnRegistered, uint64_t{++_contentRequestsCreated});
  if (!isFirst) return;

  // Checked only after registration, so that a refused path is answered through OnFailed like any
  // other failure.
  if (!ZOCSCacheController::ValidatePath(request.RelativePath)) {
    model->Failure = {"The path does not name a content file"};
    return HandleRequestFailed(model);
  }
  // Only the first request decides whether the cache is read. Its CRC is not applied to a cached
  // copy.
  const Ref<Bundle> cached =
      request.CacheAvailable ? CacheController.GetContent(request.RelativePath, _mostUnpackedBytes) : nullptr;
  if (cached) return OnAssetBundleCreateRequestCompleted(model, cached);
  RequestContentFromServer(model);
}

void ZOCSContentProvider::RequestContentFromServer(const Model& model) {
  const ZOCSContentRequest& first = model->First;
  // Reached at once when the list is empty, and then Failure still holds its initial message.
  if (model->CdnIndex >= first.CdnCollection.size()) return HandleRequestFailed(model);

  const auto onSuccess = [this, model](const VNetworkRequestSucceedResult& result) {
    const DownloadHandler& handler = *result.DownloadHandler;
    // An empty file path means that the buffer handler was used and the body is in memory.
    if (handler.File().empty()) return HandleBytesDownloaded(model, handler.Data());
    HandleFileDownloaded(model, handler.File());
  };
  const auto onFailed = [this, model](const VNetworkRequestFailedResult& result) {
    TryRetryRequestWithNextCdn(model,
                               {result.Error, result.Reason == VNetworkRequestFailedReason::NoInternet});
  };
  const fs::path download = DownloadPathFor(CacheController.GetContentAbsolutePath(first.RelativePath));
  // The address is a plain joining of the two strings, so a CDN entry has to end in a slash:
  // ".../2/" and "cups/gold" give ".../2/cups/gold".
  _network->Get(
      {.Url = first.CdnCollection[model->CdnIndex] + first.RelativePath,
       .DownloadHandlerProvider = model->AnyRequestUsesCache()
                                      ? VNetworkDownloadHandlerProviders::FileHandlerProvider(download)
                                      : VNetworkDownloadHandlerProviders::BufferHandlerProvider(),
       .Priority = first.Priority,
       .Headers = {{"user-agent", _appController->Vaid() + "/" + Application::Version()}},
       .TimeOutSeconds = first.TimeOutSeconds,
       .FirstByteDownloadedTimeOutSeconds = first.FirstByteDownloadedTimeOutSeconds,
       .DownloadedBytesChangedTimeoutSeconds = first.DownloadedBytesChangedTimeoutSeconds,
       .MaxBodyBytes = BodyLimits::Pack,
       .OnSuccess = Guarded(this, onSuccess),
       .OnFailed = Guarded(this, onFailed),
       .InternetCheck = first.InternetCheck,
       .DisposeDownloadHandlerAfterSuccess = true});
}

void ZOCSContentProvider::HandleFileDownloaded(const Model& model, const fs::path& download) {
  const std::string& path = model->First.RelativePath;
  if (!ZOCSCacheController::FileExists(download))
    return TryRetryRequestWithNextCdn(model, {"The downloaded file is missing"});
  const bool verified = FileHasCrc(download, model->First.Crc);
  if (!verified) SendGameHandledException(parse_error, path, "crc incorrect");
  // AdoptFile is reached only by a verified file. Whichever of the two fails, the download is
  // removed before the next CDN is asked.
  if (!verified || !CacheController.AdoptFile(path, download)) {
    (void)RemoveEntry(download);
    return TryRetryRequestWithNextCdn(model,
                                      {verified ? "The downloaded file cannot be kept" : "crc incorrect"});
  }
  // Announced before the bundle is loaded. If loading then fails, the next CDN's verified download
  // is announced again.
  model->AnnounceCached();
  // Nobody wants the bundle, so it is not even opened.
  if (model->IsSilent()) return Unregister(model);
  OnAssetBundleCreateRequestCompleted(model, LoadVerifiedFile(path));
}

void ZOCSContentProvider::HandleBytesDownloaded(const Model& model, const Bytes& bytes) {
  // The empty body needs its own test, because a CRC of 0 would let it pass.
  if (bytes.empty() || !ZOCSCacheController::CheckCrc(bytes, model->First.Crc))
    return TryRetryRequestWithNextCdn(model, {bytes.empty() ? "empty body" : "crc incorrect"});
  // Asked again here, because a request that wants the cache may have joined after the buffer
  // handler was chosen.
  if (model->AnyRequestUsesCache()) {
    // The write may still be running when OnCached is called; ContentCached waits for it.
    CacheController.CacheContent(model->First.RelativePath, bytes, model->First.Crc);
    model->AnnounceCached();
  }
  if (model->IsSilent()) return Unregister(model);
  OnAssetBundleCreateRequestCompleted(model, Bundle::FromBytes(bytes, _mostUnpackedBytes));
}

Ref<Bundle> ZOCSContentProvider::LoadVerifiedFile(const std::string& relativePath) const {
  // LoadDownloadedFile can be overridden and may throw. An exception becomes null, which the
  // caller treats as a bundle that cannot be loaded.
  try {
    const Ref<Bundle> bundle = LoadDownloadedFile(CacheController.GetContentAbsolutePath(relativePath));
    if (!bundle)
      SendGameHandledException(read_exception, relativePath, "error on load asset bundle from file");
    return bundle;
  } catch (const std::exception& error) {
    SendGameHandledException(read_exception, relativePath, error.what());
    return nullptr;
  }
}

void ZOCSContentProvider::OnAssetBundleCreateRequestCompleted(const Model& model, const Ref<Bundle>& bundle) {
  if (!bundle) {
    // The copy may already be listed, so it is taken back before another CDN is asked. The
    // deletion queues behind a write still under way, and the wait lets both finish.
    CacheController.InvalidateCachedFile(model->First.RelativePath);
    CacheController.FinishPendingWork();
    return TryRetryRequestWithNextCdn(model, {"The bundle cannot be loaded"});
  }
  Unregister(model);
  // Reached when a silent request finds its content in the cache: the bundle was loaded, but no
  // callback will take it over.
  if (model->IsSilent()) return bundle->Unload(Bundle::Objects::Keep);
  // Needs no copy of the list, unlike AnnounceCached, because the model has left the map and
  // cannot be joined.
  for (const ZOCSContentRequest& request : model->Requests) Call(request.OnSuccess, bundle);
}

void ZOCSContentProvider::TryRetryRequestWithNextCdn(const Model& model, ZOCSContentFailure failure) {
  model->Failure = std::move(failure);
  ++model->CdnIndex;
  RequestContentFromServer(model);
}

void ZOCSContentProvider::HandleRequestFailed(const Model& model) {
  // Only the last CDN's failure is passed on, since each retry overwrites the one before.
  Unregister(model);
  for (const ZOCSContentRequest& request : model->Requests) Call(request.OnFailed, model->Failure);
}

// Comes before the final callbacks, so that one which asks for the path again starts afresh.
void ZOCSContentProvider::Unregister(const Model& model) {
  _contentRequestsInProcess.erase(model->First.RelativePath);
}

}  // namespace plumbay
