// The tournament bundles the module has asked the asset service for, so that a new app version can drop them
// all: the list and the version it belongs to are kept in the data store. A download yields the bundle's
// bytes; an id that the service refuses (one naming a file outside its folder, say) fails like any other.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/ref.h"
#include "modules/tournaments/controllers/resources.h"
#include "modules/tournaments/resources/bundle_data.h"

namespace plumbay {

class IDataProvider;
class ResourcesProvider;

class TournamentsResourceManager : public Tracked {
 public:
  // Drops every listed resource when the app version differs from the one stored with the list.
  TournamentsResourceManager(std::shared_ptr<IDataProvider> data,
                             std::shared_ptr<ResourcesProvider> resources, std::string appVersion);

  // An empty id fails at once. A failure reports "tournaments_download_error" with the tournament's name.
  void DownloadResource(const std::string& resourceId, const std::string& tournamentName,
                        std::function<void(const Bytes&)> done,
                        std::function<void(const std::string&)> failed);
  // Drops the service's copy and the list entry.
  void UnloadUlvasResource(const std::string& resourceId);
  // Drops the service's copy only.
  void InvalidateResource(const std::string& resourceId);

  const std::vector<std::string>& CachedResourcesInfo() const { return _cached; }
  std::string CachedAppVersion() const;

 private:
  void StoreCached();

  std::shared_ptr<IDataProvider> _data;
  std::shared_ptr<ResourcesProvider> _resources;
  std::vector<std::string> _cached;
};

// Downloads the bundle of the tournament a response names, one at a time, keeps its bytes until they are
// loaded, and loads them as the current bundle, also one at a time. A result that arrives once it is no
// longer wanted drops the service's copy and makes nothing current.
class TournamentsResourceLoader : public Tracked, public ITournamentResources {
 public:
  struct RawBundleData {
    std::string resourceId;
    Bytes rawAbData;
  };

  // Without a bundle controller, loaded bundles have no texts and no windows manager to leave.
  TournamentsResourceLoader(std::shared_ptr<TournamentsResourceManager> manager,
                            std::string defaultBundleName,
                            std::shared_ptr<TournamentsBundleDataController> bundleData = nullptr);

  // Of the response's result when present, else its tournament; nothing without one.
  void DownloadTournamentResources(const BackendSingleResponse& response,
                                   std::function<void(const std::string&)> done) override;
  // Nothing while another download runs. `done` gets the resource id once the bytes wait to be loaded.
  void DownloadTournamentResources(const std::string& ulvas, const std::string& tournamentName,
                                   std::function<void(const std::string&)> done);
  // Nothing without waiting bytes, or while another load runs. `done` runs once the bundle is current.
  void LoadBundleData(const std::string& eventName, std::function<void()> done) override;
  bool IsBundleLoaded() const override { return static_cast<bool>(_bundleData->CurrentBundleData()); }

  std::string GetResourceName(const std::string& ulvasId) const;
  bool IsUlvasResourceStillNeeded(const std::string& id) const {
    return !id.empty() && id == _loadingUlvasResourceId;
  }
  bool IsBundleStillNeeded(const std::string& id) const {
    return !id.empty() && id == _loadingAssetResourceId;
  }
  const std::optional<RawBundleData>& WaitingData() const { return _data; }
  const std::shared_ptr<TournamentsBundleDataController>& BundleData() const { return _bundleData; }

  void CleanUpAfterDownload(const std::string& resourceId) override;
  // Also unloads the bundle and cancels a load that runs.
  void CleanUpAfterLoadToMemory(const std::string& resourceId);
  // Forgets both downloads in progress, the waiting bytes and the current bundle; the service keeps its copy.
  void ClearAllData() override;
  void UnloadUlvasResource(const std::string& resourceId) { _manager->UnloadUlvasResource(resourceId); }

 private:
  void OnBundleLoaded(const std::string& id, const std::string& eventName,
                      const Ref<TournamentsBundleData>& data, const std::function<void()>& done);

  std::shared_ptr<TournamentsResourceManager> _manager;
  std::string _defaultBundleName;
  std::shared_ptr<TournamentsBundleDataController> _bundleData;
  std::shared_ptr<TournamentsAbResourceManager> _bundles = std::make_shared<TournamentsAbResourceManager>();
  std::string _loadingUlvasResourceId;
  std::string _loadingAssetResourceId;
  std::optional<RawBundleData> _data;
};

}  // namespace plumbay
