// What the awards tests share: a data provider on the test's folder, and readers of what was reported.
#pragma once

#include "modules/awards/awards_manager.h"
#include "modules/awards/wire_models.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/core/json/json_provider.h"
#include "tests/module_servers/awards_service.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay::awards {

struct CatalogueEntry {
  uint32_t Id = 0;
  std::string Type = "liveops";
  uint32_t SetId = 0;
  int16_t Weight = 0;
  std::map<std::string, std::string> UiParams;
  std::string Title;
};

// A catalogue reply whose pictures lie at "res/ID".
inline Bytes MakeCatalogue(const std::vector<CatalogueEntry>& entries, std::vector<std::string> cdns = {}) {
  AwardsCatalogResponseModel catalogue;
  catalogue.cdn = std::move(cdns);
  catalogue.content.emplace();
  for (const CatalogueEntry& entry : entries) {
    auto meta = std::make_shared<AwardsCatalogAwardMetaModel>();
    meta->award_id = entry.Id;
    meta->type = entry.Type;
    meta->set_id = entry.SetId;
    meta->weight = entry.Weight;
    meta->uiParams = entry.UiParams;
    if (!entry.Title.empty()) meta->localization = std::map<std::string, std::string>{{"title", entry.Title}};
    auto award = std::make_shared<AwardsCatalogResponseAwardModel>();
    award->res = "res/" + std::to_string(entry.Id);
    award->meta = meta;
    catalogue.content->push_back(award);
  }
  return AwardsSystemSerializer::Serialize(catalogue);
}

class AwardsTest : public NativeServicesTest {
 protected:
  // "source reason" of each "game_handled_exception" since the last call.
  std::vector<std::string> Reports() {
    return Native().TakeEvents("game_handled_exception", {"source", "reason"});
  }

  // Starts a manager on the test's store and the servers of `service`, with a queue of its own.
  void Init(AwardsManager& manager, const AwardsService& service, AwardsManagerSettings settings = {}) {
    settings.Servers = {service.ProfileLink(), service.AwardsLink()};
    manager.Init({.DataProvider = _store,
                  .JsonProvider = _json,
                  .MirelAppController = Services().App,
                  .Network = std::make_shared<VNetwork>(),
                  .AbController = Services().Ab},
                 settings);
  }

  std::shared_ptr<IJsonProvider> _json = std::make_shared<LibraryJsonProvider>();
  std::shared_ptr<IDataProvider> _store = std::make_shared<PreferencesDataProvider>(_json);
};

}  // namespace plumbay::awards
