// The award catalogue: every award the servers know, with its pictures' folder and checksums and its meta.
// The last readable reply is kept byte for byte in "Catalog" with its etag, so a start sends that etag and
// usually gets "not modified". Main thread only.
#pragma once

#include <map>
#include <memory>
#include <stop_token>

#include "engine/base/event.h"
#include "modules/awards/wire_models.h"
#include "modules/networkclient/request_model.h"

namespace plumbay {
class IDataProvider;
class IJsonProvider;
}  // namespace plumbay

namespace plumbay::awards {

class AwardsBackendController;
class AwardsDataManager;

class AwardsMetaManager : public virtual Tracked {
 public:
  using Entry = std::shared_ptr<AwardsCatalogResponseAwardModel>;

  AwardsMetaManager(std::shared_ptr<AwardsBackendController> backend,
                    std::shared_ptr<AwardsDataManager> dataManager,
                    std::shared_ptr<IDataProvider> dataProvider, std::shared_ptr<IJsonProvider> jsonProvider);

  void Initialize();
  // Unless one is on its way, which then is reported as a failure at once.
  void UpdateAwardsCatalog();

  // None for id 0, even when the catalogue has an entry for it.
  Entry ProvideResponseAwardModel(uint32_t id) const;
  std::shared_ptr<AwardsCatalogAwardMetaModel> ProvideMeta(uint32_t id) const;
  // Asks the server once when some are missing; ids still unknown then are left out.
  void ProvideMetas(std::vector<uint32_t> ids, std::function<void(std::vector<Entry>)> onSuccess,
                    std::function<void()> onInternetRequiredError, std::stop_token cancellation = {});
  void ProvideMeta(uint32_t id, std::function<void(std::vector<Entry>)> onSuccess,
                   std::function<void()> onInternetRequiredError, std::stop_token cancellation = {});
  std::vector<std::string> ProvideCdns() const;

  const std::shared_ptr<AwardsCatalogResponseModel>& AwardsCatalog() const { return _awardsCatalog; }
  const std::map<uint32_t, Entry>& CachedAwards() const { return _cachedAwards; }
  bool IsUpdating() const { return _isUpdating; }

  // True when the catalogue is current. A "not modified" answer removes every subscriber after telling them,
  // so a listener that stays subscribes again.
  Event<bool> OnUpdated;

 private:
  void LoadAwardsCatalog();
  void ApplyAwardsCatalog(std::shared_ptr<AwardsCatalogResponseModel> catalogue);
  void OnReply(const VNetworkRequestSucceedResult& result);
  void Finish(bool success);

  std::shared_ptr<AwardsBackendController> _backend;
  std::shared_ptr<AwardsDataManager> _dataManager;
  std::shared_ptr<IDataProvider> _dataProvider;
  std::shared_ptr<IJsonProvider> _jsonProvider;  // Kept; nothing here needs it.
  std::shared_ptr<AwardsCatalogResponseModel> _awardsCatalog;
  std::map<uint32_t, Entry> _cachedAwards;
  std::optional<std::string> _catalogEtag = "";
  bool _isUpdating = false;
};

}  // namespace plumbay::awards
