/*
 * Brings a tournament's bundle from the resource service to being the current one, and forgets it
 * again when it proves unusable. The manager downloads bytes and keeps a stored list of the ids it
 * fetched, so that a new app version can invalidate them all. The loader works in two steps:
 * DownloadTournamentResources keeps the raw bytes, then LoadBundleData unpacks them and hands
 * valid data to the bundle controller. Each step holds the id it is working on, and a late answer
 * is compared with what is still needed before it is used.
 */
#include "modules/tournaments/resources/resource_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "modules/core/data/data_provider.h"
#include "modules/tournaments/analytics/tournaments_analytics.h"
#include "modules/tournaments/storage/stored_record.h"
#include "modules/ulvas/resources_provider.h"

namespace plumbay {
namespace {

const std::string CachedKey = "TournamentsCachedResources";
const std::string VersionKey = "TournamentsAppVersion";

// Empty text, a value that is not an object and a missing list all give no ids, and entries that
// are not texts are skipped: {"Resources": ["a", 3, "b"]} gives "a" and "b".
std::vector<std::string> ReadCached(const std::string& text) {
  std::vector<std::string> ids;
  const Json json = text.empty() ? Json() : ParseJson(text);
  const auto list = json.is_object() ? json.find("Resources") : json.end();
  if (json.is_object() && list != json.end() && list->is_array()) {
    for (const Json& id : *list) {
      if (id.is_string()) ids.push_back(id.get<std::string>());
    }
  }
  return ids;
}

}  // namespace

TournamentsResourceManager::TournamentsResourceManager(std::shared_ptr<IDataProvider> data,
                                                       std::shared_ptr<ResourcesProvider> resources,
                                                       std::string appVersion)
    : _data(std::move(data)), _resources(std::move(resources)) {
  // An unreadable list lists nothing; its resources stay until the service drops them itself.
  _cached =
      TournamentsStorage::ReadTextRecord(*_data, CachedKey, ReadCached).value_or(std::vector<std::string>{});
  // With no stored version this compares against the empty text, so a first run with a non-empty
  // version also goes through the steps below. The version is written last, so if they are cut
  // short the next start still sees the old version and repeats them.
  if (appVersion == CachedAppVersion()) return;
  for (const std::string& id : _cached) InvalidateResource(id);
  _cached.clear();
  StoreCached();
  _data->SetValue(VersionKey, appVersion);
}

std::string TournamentsResourceManager::CachedAppVersion() const {
  return TournamentsStorage::ReadRecord<std::string>(*_data, VersionKey).value_or("");
}

void TournamentsResourceManager::StoreCached() {
  _data->SetValue(CachedKey, Json{{"Resources", _cached}}.dump());
}

void TournamentsResourceManager::DownloadResource(const std::string& resourceId,
                                                  const std::string& tournamentName,
                                                  std::function<void(const Bytes&)> done,
                                                  std::function<void(const std::string&)> failed) {
  // Reports failure at once, before this method returns and without an analytics event.
  if (resourceId.empty()) {
    if (failed) failed(resourceId);
    return;
  }
  _resources->GetResourceAsBytesArray(resourceId,
                                      Guarded(this,
                                              [this, resourceId, done](const Bytes& bytes) {
                                                // The id is listed once, and before done runs. The
                                                // loader's callback may call UnloadUlvasResource,
                                                // which takes the id off the list; listing it
                                                // afterwards would bring it back.
                                                if (std::ranges::find(_cached, resourceId) == _cached.end()) {
                                                  _cached.push_back(resourceId);
                                                  StoreCached();
                                                }
                                                if (done) done(bytes);
                                              }),
                                      [resourceId, tournamentName, failed] {
                                        TournamentsAnalytics::DownLoadError(tournamentName, "");
                                        if (failed) failed(resourceId);
                                      });
}

// Drops the resource from the service and from the stored list together, so that the list does not
// name an id already invalidated.
void TournamentsResourceManager::UnloadUlvasResource(const std::string& resourceId) {
  if (resourceId.empty()) return;
  InvalidateResource(resourceId);
  std::erase(_cached, resourceId);
  StoreCached();
}

void TournamentsResourceManager::InvalidateResource(const std::string& resourceId) {
  if (!resourceId.empty()) _resources->InvalidateResource(resourceId);
}

std::string TournamentsResourceLoader::GetResourceName(const std::string& ulvasId) const {
  return ulvasId.empty() ? _defaultBundleName : ulvasId;
}

void TournamentsResourceLoader::DownloadTournamentResources(const std::string& ulvas,
                                                            const std::string& tournamentName,
                                                            std::function<void(const std::string&)> done) {
  // One download at a time: a call made while another runs is ignored, and its done is not called.
  if (!_loadingUlvasResourceId.empty()) return;
  const std::string id = GetResourceName(ulvas);
  _loadingUlvasResourceId = id;
  _manager->DownloadResource(id, tournamentName,
                             Guarded(this,
                                     [this, id, tournamentName, done](const Bytes& bytes) {
                                       const bool wanted = IsUlvasResourceStillNeeded(id);
                                       // When the resource is no longer wanted the mark stays as
                                       // it is, since it may by then name a newer download.
                                       if (wanted) _loadingUlvasResourceId.clear();
                                       // Empty bytes count as broken content whether or not they
                                       // are still wanted. The manager has already listed the id
                                       // by now, so it is unloaded to take it off again.
                                       if (bytes.empty()) {
                                         TournamentsAnalytics::ContentError(tournamentName);
                                         _manager->UnloadUlvasResource(id);
                                       } else if (!wanted) {
                                         _manager->UnloadUlvasResource(id);
                                       } else {
                                         // Kept until LoadBundleData has unpacked them; done is
                                         // the caller's signal that this can start.
                                         _data = RawBundleData{id, bytes};
                                         if (done) done(id);
                                       }
                                     }),
                             Guarded(this, [this](const std::string& failedId) {
                               // Compared because the mark may have moved on: after a download of
                               // "a", ClearAllData and a download of "b", a late failure of "a"
                               // must leave "b" marked.
                               if (failedId == _loadingUlvasResourceId) _loadingUlvasResourceId.clear();
                             }));
}

// Forgets the held bytes as well as the service's copy, so LoadBundleData does nothing until a new
// download succeeds.
void TournamentsResourceLoader::CleanUpAfterDownload(const std::string& resourceId) {
  _manager->UnloadUlvasResource(resourceId);
  _data.reset();
}

TournamentsResourceLoader::TournamentsResourceLoader(
    std::shared_ptr<TournamentsResourceManager> manager, std::string defaultBundleName,
    std::shared_ptr<TournamentsBundleDataController> bundleData)
    : _manager(std::move(manager)),
      _defaultBundleName(std::move(defaultBundleName)),
      _bundleData(bundleData ? std::move(bundleData)
                             : std::make_shared<TournamentsBundleDataController>(
                                   std::make_shared<TournamentsLocalizationController>(nullptr), nullptr)) {}

void TournamentsResourceLoader::DownloadTournamentResources(const BackendSingleResponse& response,
                                                            std::function<void(const std::string&)> done) {
  const TournamentResponse* tournament = response.GetActualTournamentResponse();
  // Without a description there is no bundle to choose, so nothing starts and done is not called.
  // With one, a missing "ulvas" becomes the empty id, which GetResourceName turns into the default
  // bundle.
  if (!tournament || !tournament->info) return;
  DownloadTournamentResources(tournament->info->ulvas.value_or(""), tournament->info->name, std::move(done));
}

// Does nothing, and does not call done, when no bytes are held or another unpacking is running.
// The bytes stay in _data meanwhile and are released once the outcome is known.
void TournamentsResourceLoader::LoadBundleData(const std::string& eventName, std::function<void()> done) {
  if (!_data || _data->rawAbData.empty() || _data->resourceId.empty() || !_loadingAssetResourceId.empty())
    return;
  const std::string id = _data->resourceId;
  _loadingAssetResourceId = id;
  _bundles->LoadBundleData(eventName, _data->rawAbData,
                           Guarded(this,
                                   [this, id, eventName, done](const Ref<TournamentsBundleData>& data) {
                                     OnBundleLoaded(id, eventName, data, done);
                                   }),
                           Guarded(this, [this, id] {
                             CleanUpAfterDownload(id);
                             // The bundle manager has released its bundle before it reports a
                             // failure, so dropping the download and the mark is enough here.
                             if (_loadingAssetResourceId == id) _loadingAssetResourceId.clear();
                           }));
}

void TournamentsResourceLoader::OnBundleLoaded(const std::string& id, const std::string& eventName,
                                               const Ref<TournamentsBundleData>& data,
                                               const std::function<void()>& done) {
  // A bundle no longer needed is cleaned up without an error event, while one that is needed but
  // incomplete sends one. Both are removed from the service too, so the same bytes are not
  // unpacked again.
  const bool wanted = IsBundleStillNeeded(id);
  if (wanted) _loadingAssetResourceId.clear();
  if (!wanted) return CleanUpAfterLoadToMemory(id);
  if (!data || !data->IsValid()) {
    TournamentsAnalytics::ContentError(eventName);
    return CleanUpAfterLoadToMemory(id);
  }
  // The raw bytes are no longer needed once the bundle is unpacked. The data is made current
  // before done runs, so the callback can already read it from the controller.
  _data.reset();
  _bundleData->SetCurrentBundleData(id, data);
  if (done) done();
}

void TournamentsResourceLoader::CleanUpAfterLoadToMemory(const std::string& resourceId) {
  CleanUpAfterDownload(resourceId);
  // Reached from inside the bundle manager's own callback, where the load still counts as running.
  // The cancel mark this sets is cleared by the manager's Finish right after.
  _bundles->UnloadData();
}

void TournamentsResourceLoader::ClearAllData() {
  _loadingUlvasResourceId.clear();
  _loadingAssetResourceId.clear();
  // Must come before UnloadData, which destroys the bundle's objects: the controller still needs
  // the old data to withdraw its window settings and texts. The downloaded resources stay in the
  // service and on the stored list.
  _bundleData->SetCurrentBundleData("", nullptr);
  _data.reset();
  _bundles->UnloadData();
}

}  // namespace plumbay
