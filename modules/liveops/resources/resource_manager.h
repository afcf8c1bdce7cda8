// The event packs on the device: which packs of which events must be fetched, a queue of events with the
// current one first, and before each download a fixed chain of checks (connection, CDN list, a usable CDN,
// free disk space). A failed pack is tried again after 30, 60, 120 and 300 seconds on the next CDN; its fifth
// counted failure gives the event up for the session. Only one pack downloads at a time. A pack whose version
// stamp cannot be read is neither fetched nor reported usable, and a pack that could not be written counts as
// a failure, never as fetched.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/scene/routine_scope.h"
#include "modules/core/failure/fallback_data.h"
#include "modules/liveops/backend/live_ops_backend_api.h"
#include "modules/liveops/config/live_ops_config.h"
#include "modules/liveops/event/events_prepare.h"
#include "modules/liveops/integration/live_ops_event_host.h"
#include "modules/liveops/resources/asset_bundles_resource_manager.h"
#include "modules/liveops/resources/cache_manager.h"
#include "modules/liveops/resources/zor_resource_manager.h"

namespace plumbay {

class IDataProvider;
class Sprite;

struct PackageData {
  LiveOpsResourceType ResourceType = LiveOpsResourceType::ResourcePack;
  LiveOpsConfigResource RequiredResource;
  DateTime StartDownloadTime;
  bool IsUpdate = false;  // An older version is stored; the new one is staged.
  std::int64_t Size = 0;
  int Tries = 0;

  PackId Id() const { return {ResourceType, RequiredResource.id}; }
};

struct EventToDownload {
  enum class DownloadState { Progress = 1, Update = 2, Complete = 3 };

  int Id = 0;
  std::string AnalyticsId;
  std::vector<PackageData> Packages;  // Still to fetch; the first is next.
  std::vector<LiveOpsResourceType> UpToDatePackages;
  int TotalPackagesCount = 0;
  DateTime StartDownloadTime;
  bool IsFailed = false;
  bool IsUpdate = false;

  DownloadState State() const;
  void StartDownload();

 private:
  bool _isStarted = false;
};

namespace LiveOps {

class PackageFallbackData : public IFallbackData {
 public:
  int Code() const override { return 10101; }
  int Time1s = 0;
  std::shared_ptr<IFallbackData> InternalFallBackData;
  std::string Id;

 protected:
  std::string Members() const override;
};

}  // namespace LiveOps

// How a picture is stored in a levels or other package.
enum class ZorTextureType { Standard = 0, ETC = 1 };

struct ResourceManagerData {
  std::string CdnHash;
  std::vector<std::string> Cdn;
  int CdnIndex = 0;

  static void Describe(TypeBuilder<ResourceManagerData>& type);
};

class LiveOpsResourceManager : public ILiveOpsLevelsSource, public ILiveOpsPackDownloads {
 public:
  static constexpr char SaveKey[] = "LiveOpsResourceManager.Data";
  static constexpr std::array<double, 4> TriesDelays = {30, 60, 120, 300};

  struct Callbacks {
    std::function<void(const EventToDownload&, const IFallbackData&)> OnDownloadError;
    std::function<void(const EventToDownload&, LiveOpsResourceType)> OnPackageDownloaded;
    std::function<void(const EventToDownload&)> OnDownloadComplete;
  };

  LiveOpsResourceManager(std::shared_ptr<IDataProvider> dataProvider,
                         std::shared_ptr<LiveOpsSubControllerBackendApi> backend, std::string cdnUrl,
                         std::function<std::int64_t()> freeDiskBytes, std::filesystem::path packFolder,
                         Callbacks callbacks);
  ~LiveOpsResourceManager() override;

  void DownloadDependencies(const std::vector<std::shared_ptr<LiveOpsEventConfig>>& entries) override;
  void DownloadDependencies(const LiveOpsEventConfig* eventConfig, bool isCurrent);
  void ClearQueue() override;
  void StartDownloadOnNewSession() override;
  void StartDownload(bool afterError);
  // After a failed chain: a fixable failure (no connection, no room) is not counted.
  void Retry(bool isFixableReason);

  std::string GetResourceVersion(int packId, LiveOpsResourceType type) override;
  std::string LoadZorString(int packId, LiveOpsResourceType type, std::string_view name) override;
  std::optional<Bytes> LoadZorBytes(int packId, LiveOpsResourceType type, std::string_view name) const {
    return _zor.GetResourceBytes(PackId{type, packId}.FileName(), name);
  }
  std::filesystem::path GetResourceFile(int packId, LiveOpsResourceType type) const;
  // An open parser over a levels pack, for reading many entries; none when the pack is missing or damaged.
  std::unique_ptr<ZORPackageParser> GetLevelPackParser(int packId) const {
    return _zor.GetPackageParser(PackId{LiveOpsResourceType::LevelsPack, packId}.FileName());
  }
  // A levels pack's entry read as JSON into T; T's default when the entry is missing, empty or no T. The
  // one-argument form reads the entry named by T's Name, the name of the type as packs store it.
  template <class T>
  T LoadFromLevelPack(int packId, std::string_view path) const {
    const std::string text =
        _zor.GetResourceString(PackId{LiveOpsResourceType::LevelsPack, packId}.FileName(), path);
    if (text.empty()) return T{};
    try {
      return FromJsonText<T>(text);
    } catch (const JsonError&) {
      return T{};
    }
  }
  template <class T>
    requires requires { std::string_view(T::Name); }
  T LoadFromLevelPack(int packId) const {
    return LoadFromLevelPack<T>(packId, T::Name);
  }
  // A picture of a package entry, made once and kept until UnloadResources. None when the entry is missing or
  // no image; only encoded images are read, a compressed texture container is refused.
  Ref<Sprite> LoadZorSprite(const std::string& resourceUrl, int packId, LiveOpsResourceType type,
                            ZorTextureType textureType);
  // Levels packs name a level's picture "preview/<level id>", in lower case.
  Ref<Sprite> LoadLevelPreviewZorSprite(const std::string& levelId, int packId) {
    return LoadZorSprite("preview/" + levelId, packId, LiveOpsResourceType::LevelsPack,
                         ZorTextureType::Standard);
  }
  // False when it is none or not made here.
  bool UnloadResource(const Ref<Sprite>& sprite);
  // The pictures made so far go.
  void UnloadResources();
  // From a bundle pack: the first asset of type T, or the named one; none when the pack is missing or
  // damaged.
  template <class T>
  Ref<T> LoadResource(int packId, LiveOpsResourceType type) const {
    return _bundles.LoadAsset<T>(PackId{type, packId}.FileName());
  }
  template <class T>
  Ref<T> LoadResource(int packId, LiveOpsResourceType type, const std::string& assetName) const {
    return _bundles.LoadAsset<T>(PackId{type, packId}.FileName(), assetName);
  }
  std::pair<Ref<LiveOpsBannerData>, Ref<LiveOpsBannerVcBase>> LoadBannerDataAndView(int packId,
                                                                                    LiveOpsResourceType type,
                                                                                    bool isTablet) const {
    return _bundles.LoadBannerDataAndView(PackId{type, packId}.FileName(), isTablet);
  }
  void ApplyUpdates() { _cache->ApplyUpdates(); }
  void ApplyUpdates(const std::vector<PackId>& packs);
  void RemoveUnusedPackages(const LiveOpsEventConfig* current, const LiveOpsConfig& config,
                            const std::vector<int>& finishedEventIds);
  // Packs of a module older than 3.0.0 lay in the persistent folder's "LiveOps"; they move to the pack
  // folder. A failure is reported and leaves them where they are.
  void MoveCacheFolder() const;
  // What events validate their bundle packs with; they outlast this manager.
  PackChecks PackReaders() const;
  // A pack that failed validation, so that it is fetched again.
  void RemoveFromCache(const PackId& pack) { _cache->RemoveFromCache(pack.FileName()); }

  const ResourceManagerData& Data() const { return _data; }
  const std::vector<EventToDownload>& Queue() const { return _eventsToLoad; }
  std::optional<std::string> CdnUrl() const;
  bool IsNoDiskSpace() const { return _isNoDiskSpace; }
  bool IsLoading() const { return _isLoading; }

 private:
  using StepResult = std::function<void(std::shared_ptr<IFallbackData>)>;

  std::optional<EventToDownload> GetEventToDownload(const LiveOpsEventConfig& config) const;
  EventToDownload* Current();
  void InnerStartDownload(bool afterError);
  void FinishEvent();
  void RunChain(std::vector<std::function<void(StepResult)>> steps, std::size_t next, StepResult done);
  void CheckCdnList(const StepResult& done);
  void CheckDisk(const StepResult& done);
  void Download(const StepResult& done);
  static bool IsSamePack(const PackageData& one, const PackageData& other);
  void OnChainEnded(const std::shared_ptr<IFallbackData>& failure);
  void Save();

  std::shared_ptr<IDataProvider> _dataProvider;
  std::shared_ptr<LiveOpsSubControllerBackendApi> _backend;
  std::string _cdnUrl;
  std::function<std::int64_t()> _freeDiskBytes;
  Callbacks _callbacks;
  std::shared_ptr<LiveOps::CacheManager> _cache;
  LiveOps::ZorResourceManager _zor;
  LiveOps::AssetBundlesResourceManager _bundles;
  std::map<std::uint32_t, std::unique_ptr<Sprite>> _cachedSprites;  // By the hash of kind, pack and entry.
  ResourceManagerData _data;
  std::vector<EventToDownload> _eventsToLoad;
  std::optional<int> _currentEvent;  // By id.
  bool _isCdnUpdated = false;
  bool _isLoading = false;
  bool _isNoDiskSpace = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  RoutineScope _retry;  // Last, so that it goes first.
};

}  // namespace plumbay
