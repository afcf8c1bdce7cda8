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

// Downloads the bundle of the tournament a response names, one at a time, and keeps its bytes until they are
// loaded.
class TournamentsResourceLoader : public Tracked {
 public:
  struct RawBundleData {
    std::string resourceId;
    Bytes rawAbData;
  };

  TournamentsResourceLoader(std::shared_ptr<TournamentsResourceManager> manager,
                            std::string defaultBundleName)
      : _manager(std::move(manager)), _defaultBundleName(std::move(defaultBundleName)) {}

  // Nothing while another download runs. `done` gets the resource id once the bytes wait to be loaded.
  void DownloadTournamentResources(const std::string& ulvas, const std::string& tournamentName,
                                   std::function<void(const std::string&)> done);
  std::string GetResourceName(const std::string& ulvasId) const;
  bool IsUlvasResourceStillNeeded(const std::string& id) const {
    return !id.empty() && id == _loadingUlvasResourceId;
  }
  const std::optional<RawBundleData>& WaitingData() const { return _data; }
  void CleanUpAfterDownload(const std::string& resourceId);
  // Forgets the download in progress and the waiting bytes; the service keeps its copy.
  void ClearDownloads();

 private:
  std::shared_ptr<TournamentsResourceManager> _manager;
  std::string _defaultBundleName;
  std::string _loadingUlvasResourceId;
  std::optional<RawBundleData> _data;
};

}  // namespace plumbay
