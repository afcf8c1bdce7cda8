// ZOCS delivers bundles that lie on CDNs under a relative path, and keeps verified copies on disk. Requests
// for one path share one download, which tries each CDN once, in order. Main thread only.
#pragma once

#include <map>

#include "engine/base/unpack_limits.h"
#include "modules/core/context/service.h"
#include "modules/core/data/file_binary_data_provider.h"
#include "modules/networkclient/v_network.h"
#include "modules/zocs/cache_controller.h"

namespace plumbay {

class IMirelAppController;

// Why a download came to nothing, as the last CDN's attempt ended.
struct ZOCSContentFailure {
  std::string Message;
  bool IsOffline = false;  // Refused for want of a network: no server was asked.
};

// Any callback may be left out, and may run before RequestContent returns.
struct ZOCSContentRequest {
  std::string RelativePath;
  std::function<void(uint64_t requestId)> OnRegistered;
  // All requests of one download get the same bundle, and unloading it is up to them. When none of them has
  // this callback, the content is only cached.
  std::function<void(Ref<Bundle>)> OnSuccess;
  std::function<void(const ZOCSContentFailure&)> OnFailed;
  // After each verified download; not for a copy that was already there.
  Action OnCached;
  // Whether the cached copy will do, and a download is to be kept.
  bool CacheAvailable = true;

  // Of these, only the first request's count.
  uint32_t Crc = 0;  // 0 is no check.
  std::vector<std::string> CdnCollection;
  int Priority = 0;
  bool InternetCheck = false;
  float TimeOutSeconds = 0;
  // For each attempt at a server, as the queue takes them (request_model.h).
  float FirstByteDownloadedTimeOutSeconds = 0;
  float DownloadedBytesChangedTimeoutSeconds = 0;
};

class ZOCSContentProvider : public virtual Tracked {
 public:
  // A bundle is refused, and fetched again from the next CDN, when its files declare or unpack to more than
  // `mostUnpackedBytes` together (UnpackLimits).
  ZOCSContentProvider(Service<IMirelAppController> appController, Service<VNetwork> network,
                      FileDataType kind, const std::string& subfolder,
                      uint64_t mostUnpackedBytes = UnpackLimits::Bundle);

  virtual void RequestContent(ZOCSContentRequest request);
  // A download that is under way goes on.
  virtual void InvalidateContent(const std::string& relativePath) {
    CacheController.InvalidateCachedFile(relativePath);
  }

  ZOCSCacheController CacheController;

 protected:
  virtual Ref<Bundle> LoadDownloadedFile(const std::filesystem::path& path) const {
    return Bundle::FromFile(path, _mostUnpackedBytes);
  }

 private:
  struct ZOCSContentRequestModel;
  using Model = std::shared_ptr<ZOCSContentRequestModel>;

  void RequestContentFromServer(const Model& model);
  void HandleFileDownloaded(const Model& model, const std::filesystem::path& download);
  void HandleBytesDownloaded(const Model& model, const Bytes& bytes);
  Ref<Bundle> LoadVerifiedFile(const std::string& relativePath) const;
  void OnAssetBundleCreateRequestCompleted(const Model& model, const Ref<Bundle>& bundle);
  void TryRetryRequestWithNextCdn(const Model& model, ZOCSContentFailure failure);
  void HandleRequestFailed(const Model& model);
  void Unregister(const Model& model);

  Service<IMirelAppController> _appController;
  Service<VNetwork> _network;
  uint64_t _mostUnpackedBytes;
  std::map<std::string, Model> _contentRequestsInProcess;  // By relative path.
  uint64_t _contentRequestsCreated = 0;
};

}  // namespace plumbay
