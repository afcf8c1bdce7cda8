/*
 * Keeps the award catalogue in memory and answers lookups from a map by award id. The constructor
 * restores the last saved copy, Initialize then asks the server for a newer one, and each reply
 * ends in OnUpdated. ProvideMetas ties the two together: it answers from the map when it can, and
 * otherwise waits for one refresh through OnUpdated.
 */
#include "modules/awards/awards_meta_manager.h"

#include "modules/awards/awards_analytics.h"
#include "modules/awards/awards_backend.h"
#include "modules/awards/awards_constants.h"
#include "modules/awards/awards_data_manager.h"
#include "modules/awards/awards_logs.h"
#include "modules/core/data/stored_record.h"

namespace plumbay::awards {

AwardsMetaManager::AwardsMetaManager(std::shared_ptr<AwardsBackendController> backend,
                                     std::shared_ptr<AwardsDataManager> dataManager,
                                     std::shared_ptr<IDataProvider> dataProvider,
                                     std::shared_ptr<IJsonProvider> jsonProvider)
    : _backend(std::move(backend)),
      _dataManager(std::move(dataManager)),
      _dataProvider(std::move(dataProvider)),
      _jsonProvider(std::move(jsonProvider)) {
  LoadAwardsCatalog();
}

void AwardsMetaManager::LoadAwardsCatalog() {
  auto catalogue = _dataManager->GetSavedCatalogFile();
  if (!catalogue) return;
  ApplyAwardsCatalog(std::move(catalogue));
  // The etag is read only once a saved catalogue was found. Sent without one, it could bring a
  // "not modified" answer that leaves nothing to show; the empty default asks for the full body.
  _catalogEtag =
      ReadStoredRecord<std::string>(*_dataProvider, std::string(SavedCatalogEtagKey), Logs::Tag,
                                    [](const std::string& key, const std::string& error) {
                                      Analytics::SendGameHandledException(
                                          key, GameHandledException::parse_error, std::nullopt, error);
                                    })
          .value_or("");
}

void AwardsMetaManager::Initialize() {
  _backend->OnNeedUpdateCatalog.Add(this, &AwardsMetaManager::UpdateAwardsCatalog);
  UpdateAwardsCatalog();
}

void AwardsMetaManager::UpdateAwardsCatalog() {
  if (_isUpdating) {
    OnUpdated(false);
    return;
  }
  // Raised before the request goes out, so that an answer delivered inside the call lowers it
  // again and it can't stay up for good.
  _isUpdating = true;
  _backend->GetAwardMetas(
      _catalogEtag.value_or(""), std::make_shared<DownloadHandler>(),
      [this](const VNetworkRequestSucceedResult& result) { OnReply(result); },
      [this](const VNetworkRequestFailedResult&) { Finish(false); });
}

void AwardsMetaManager::OnReply(const VNetworkRequestSucceedResult& result) {
  // The catalogue and the map in memory stay as they are. The flag drops before the event, so a
  // listener may start the next update.
  if (result.ResponseCode == NotModified) {
    _isUpdating = false;
    OnUpdated(true);
    OnUpdated.Clear();  // Callers rely on this to end their request-and-rebuild cycles.
    return;
  }
  const Bytes empty;
  const Bytes& body = result.DownloadHandler ? result.DownloadHandler->Data() : empty;
  std::shared_ptr<AwardsCatalogResponseModel> catalogue;
  if (body.empty() || !AwardsSystemSerializer::TryDeserialize(body, catalogue)) {
    Finish(false);
    return;
  }
  // Reached only by a body that could be read, so a broken reply leaves the last good copy in
  // place. The body is stored ahead of its etag: a new etag beside an old body would let the
  // server confirm the old one as current.
  _dataManager->SetSavedCatalogFile(body);
  if (!result.ResponseHeaders.empty()) {
    // A reply with headers but without an etag empties the field, and the next request then sends
    // an empty string.
    _catalogEtag = result.ResponseHeaders.Find(EtagHeader);
    if (_catalogEtag) _dataProvider->SetValue(std::string(SavedCatalogEtagKey), *_catalogEtag);
  }
  // The map must be filled before Finish, since the listeners of ProvideMetas read it while the
  // event runs.
  ApplyAwardsCatalog(std::move(catalogue));
  Finish(true);
}

void AwardsMetaManager::Finish(bool success) {
  _isUpdating = false;
  OnUpdated(success);
}

// Needs a catalogue that isn't null. The map is rebuilt from nothing, but entries handed out
// earlier live on through their shared pointers.
void AwardsMetaManager::ApplyAwardsCatalog(std::shared_ptr<AwardsCatalogResponseModel> catalogue) {
  _awardsCatalog = std::move(catalogue);
  _cachedAwards.clear();
  for (const Entry& entry : _awardsCatalog->Content()) {
    // Every entry that was read has its meta; the first entry of an id wins.
    if (entry->meta) _cachedAwards.emplace(entry->meta->award_id, entry);
  }
}

AwardsMetaManager::Entry AwardsMetaManager::ProvideResponseAwardModel(uint32_t id) const {
  if (id == 0) return nullptr;
  const auto found = _cachedAwards.find(id);
  return found == _cachedAwards.end() ? nullptr : found->second;
}

std::shared_ptr<AwardsCatalogAwardMetaModel> AwardsMetaManager::ProvideMeta(uint32_t id) const {
  const Entry entry = ProvideResponseAwardModel(id);
  return entry ? entry->meta : nullptr;
}

void AwardsMetaManager::ProvideMetas(std::vector<uint32_t> ids,
                                     std::function<void(std::vector<Entry>)> onSuccess,
                                     std::function<void()> onInternetRequiredError,
                                     std::stop_token cancellation) {
  // Slot i belongs to wanted[i]. Filled slots are skipped, so a second pass after the refresh
  // looks up just the gaps. Returns true while some id has no entry.
  const auto fill = [this](const std::vector<uint32_t>& wanted, std::vector<Entry>& entries) {
    bool missing = false;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      if (entries[i]) continue;
      const auto found = _cachedAwards.find(wanted[i]);
      if (found != _cachedAwards.end()) {
        entries[i] = found->second;
      } else {
        missing = true;
      }
    }
    return missing;
  };
  // With ids {5, 9} and only 5 cached, the slots start as {entry 5, null}. If the refresh doesn't
  // bring 9, the null is erased and the caller gets {entry 5}. An empty id list succeeds at once.
  std::vector<Entry> entries(ids.size());
  if (!fill(ids, entries)) {
    if (!cancellation.stop_requested() && onSuccess) onSuccess(std::move(entries));
    return;
  }
  // Serves as the key of a one-time subscription. The listener holds it too, so the key lives as
  // long as the subscription does.
  auto owner = std::make_shared<Tracked>();
  OnUpdated.Add(owner.get(), [this, owner, ids = std::move(ids), entries = std::move(entries), fill,
                              onSuccess, onInternetRequiredError, cancellation](bool success) mutable {
    OnUpdated.RemoveAll(owner.get());
    if (cancellation.stop_requested()) return;
    if (!success) {
      if (onInternetRequiredError) onInternetRequiredError();
      return;
    }
    if (fill(ids, entries)) std::erase(entries, nullptr);  // Awards the catalogue does not know.
    if (onSuccess) onSuccess(std::move(entries));
  });
  // Comes after subscribing, because the result may be raised within this very call, as it is when
  // an update is already running.
  UpdateAwardsCatalog();
}

void AwardsMetaManager::ProvideMeta(uint32_t id, std::function<void(std::vector<Entry>)> onSuccess,
                                    std::function<void()> onInternetRequiredError,
                                    std::stop_token cancellation) {
  ProvideMetas({id}, std::move(onSuccess), std::move(onInternetRequiredError), std::move(cancellation));
}

std::vector<std::string> AwardsMetaManager::ProvideCdns() const {
  if (!_awardsCatalog || !_awardsCatalog->cdn) return {};
  return *_awardsCatalog->cdn;
}

}  // namespace plumbay::awards
