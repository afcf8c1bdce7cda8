/*
 * Checks how the award catalogue is downloaded, stored and looked up, by running the real managers
 * against a loopback HTTP service. A test scripts the service's replies, calls the catalogue
 * manager and then runs the network until it is quiet, since an answer reaches the manager only
 * during that run. Results are read from the entries found, the saved file, the stored etag and
 * the If-None-Match headers the service recorded. The store and the file outlive the managers, so
 * building the managers anew stands for a restart.
 */
#include "modules/awards/awards_meta_manager.h"

#include "modules/awards/awards_backend.h"
#include "modules/awards/awards_constants.h"
#include "modules/awards/awards_data_manager.h"
#include "modules/awards/tests/awards_test_support.h"
#include "tests/http_support/network_frames.h"
#include "tests/module_servers/awards_service.h"

namespace plumbay::awards {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CatalogueTest : public AwardsTest {
 protected:
  CatalogueTest() {
    StartServices();
    Start();
  }

  void TearDown() override {
    _catalogue.reset();
    _backend.reset();
    AwardsTest::TearDown();
  }

  // As a start of the app does.
  AwardsMetaManager& Start() {
    // The new managers are built over the same _store, so they see what a test saved before this
    // call. A test that writes the store or the file itself calls Start again, because the
    // constructor has already built one set.
    _catalogue.reset();
    _data = std::make_shared<AwardsDataManager>(_store, _json);
    _data->Initialize();
    _backend = std::make_shared<AwardsBackendController>(
        std::make_shared<VNetwork>(), nullptr, _data, Services().App, Services().Ab, _json,
        AwardsEndpoints{_service.ProfileLink(), _service.AwardsLink()});
    _catalogue = std::make_shared<AwardsMetaManager>(_backend, _data, _store, _json);
    return *_catalogue;
  }

  void Listen() {
    // The handler belongs to the current manager and is lost on the next Start. A success also
    // uses it up, while failures leave it in place: one Listen hears three failures in a row, but
    // nothing after its first "ok".
    _catalogue->OnUpdated.Add(_catalogue.get(),
                              [this](bool success) { _heard.push_back(success ? "ok" : "failed"); });
  }

  std::vector<std::string> Heard() {
    EXPECT_TRUE(RunNetworkUntilQuiet());
    // Emptied on reading, so each call returns what came since the last one. To prove that an
    // answer came at once, read _heard directly, since this method runs the network first.
    return std::exchange(_heard, {});
  }

  std::vector<std::optional<std::string>> SentEtags() {
    std::vector<std::optional<std::string>> etags;
    for (const auto& request : _service.Requests(AwardsService::CataloguePath)) {
      // A request without the header gives nullopt. Requests made before a restart are included,
      // because the service lives as long as the fixture.
      etags.push_back(request.Headers.Find("If-None-Match"));
    }
    return etags;
  }

  static std::filesystem::path CatalogFile() { return AwardsDataManager::GetPath(SavedCatalogFileName); }

  // Must stay above _service, which is built on it and has to be destroyed first.
  LoopbackServer _server;
  AwardsService _service{_server};
  std::shared_ptr<AwardsDataManager> _data;
  std::shared_ptr<AwardsBackendController> _backend;
  std::shared_ptr<AwardsMetaManager> _catalogue;
  std::vector<std::string> _heard;
};

TEST_F(CatalogueTest, TheReplyIsKeptByteForByteAndItsEtagAsksNextTime) {
  const Bytes reply = MakeCatalogue({{.Id = 5}, {.Id = 6}}, {"http://cdn"});
  _service.SetCatalogue(reply, "e1");
  Listen();
  _catalogue->Initialize();
  EXPECT_THAT(Heard(), ElementsAre("ok"));
  EXPECT_EQ(ReadFile(CatalogFile()), reply);
  EXPECT_EQ(_store->GetValue<std::string>(std::string(SavedCatalogEtagKey)), "e1");
  EXPECT_THAT(_catalogue->ProvideCdns(), ElementsAre("http://cdn"));

  Start().Initialize();
  EXPECT_NE(_catalogue->ProvideResponseAwardModel(6), nullptr);  // From the file, before any answer.
  Listen();
  EXPECT_THAT(Heard(), ElementsAre("ok"));  // Not modified, heard once and by nobody after.
  _catalogue->UpdateAwardsCatalog();
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_THAT(SentEtags(), ElementsAre(std::nullopt, "e1", "e1"));
}

TEST_F(CatalogueTest, AReplyWithoutEtagIsAppliedButTheStoredEtagStays) {
  _store->SetValue(std::string(SavedCatalogEtagKey), std::string("old"));
  _data->SetSavedCatalogFile(MakeCatalogue({{.Id = 1}}));
  Start();
  // The queued reply is served before the standing catalogue: Initialize gets award 2 without an
  // etag, and the later update gets award 3 with "new".
  _service.Then(AwardsService::CataloguePath, {200, std::string(AsText(MakeCatalogue({{.Id = 2}})))});
  _service.SetCatalogue(MakeCatalogue({{.Id = 3}}), "new");
  _catalogue->Initialize();
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_NE(_catalogue->ProvideResponseAwardModel(2), nullptr);
  EXPECT_EQ(_catalogue->ProvideResponseAwardModel(1), nullptr);
  _catalogue->UpdateAwardsCatalog();
  EXPECT_TRUE(RunNetworkUntilQuiet());
  // After a reply without an etag the next request carries none, although "old" went out the first
  // time.
  EXPECT_THAT(SentEtags(), ElementsAre("old", std::nullopt));
  EXPECT_EQ(_store->GetValue<std::string>(std::string(SavedCatalogEtagKey)), "new");
}

TEST_F(CatalogueTest, AnUnusableReplyKeepsTheCatalogueItsFileAndEtag) {
  const Bytes stored = MakeCatalogue({{.Id = 1}});
  _store->SetValue(std::string(SavedCatalogEtagKey), std::string("old"));
  _data->SetSavedCatalogFile(stored);
  Start();
  Listen();
  // A container that does not describe its root class, an empty body, and a failure.
  Bytes undescribed = stored;
  // Removes bytes 19 to 55, so the stored catalogue must be at least 56 bytes long for this range
  // to be valid.
  undescribed.erase(undescribed.begin() + 19, undescribed.begin() + 19 + 37);
  undescribed[9] = 0;
  _service.Then(AwardsService::CataloguePath, {200, std::string(AsText(undescribed))});
  _service.Then(AwardsService::CataloguePath, {200, ""});
  _service.FailWithStatus(AwardsService::CataloguePath, 400);
  for (int i = 0; i < 3; ++i) {
    _catalogue->UpdateAwardsCatalog();
    // Finishing each update before the next lets every one of them meet its own scripted answer.
    EXPECT_TRUE(RunNetworkUntilQuiet());
  }
  EXPECT_THAT(Heard(), ElementsAre("failed", "failed", "failed"));
  // Initialize is not called in this test, so award 1 can come only from the saved file.
  EXPECT_NE(_catalogue->ProvideResponseAwardModel(1), nullptr);
  EXPECT_EQ(ReadFile(CatalogFile()), stored);
  EXPECT_EQ(_store->GetValue<std::string>(std::string(SavedCatalogEtagKey)), "old");
  // Three failed updates give two reports, so a failure heard by listeners is not necessarily
  // reported.
  EXPECT_THAT(Reports(),
              ElementsAre("[MirelSerializer] Exception: serialize_error", "GetAwardMetas download_error"));
}

TEST_F(CatalogueTest, TheFirstEntryOfAnIdWinsAndIdZeroIsFoundOnlyInLists) {
  std::shared_ptr<AwardsCatalogResponseModel> catalogue;
  ASSERT_TRUE(AwardsSystemSerializer::TryDeserialize(
      MakeCatalogue({{.Id = 5, .Type = "dc"}, {.Id = 5}, {.Id = 0}}), catalogue));
  // An entry without its meta is passed over.
  catalogue->content->insert(catalogue->content->begin(),
                             std::make_shared<AwardsCatalogResponseAwardModel>());
  _service.SetCatalogue(AwardsSystemSerializer::Serialize(*catalogue), "e");
  _catalogue->Initialize();
  EXPECT_TRUE(RunNetworkUntilQuiet());
  EXPECT_EQ(_catalogue->ProvideMeta(5)->Type(), "dc");
  EXPECT_EQ(_catalogue->ProvideResponseAwardModel(0), nullptr);
  std::vector<AwardsMetaManager::Entry> found;
  // The result is read right after the call, which works because both ids are already known and
  // the callback runs inside it.
  _catalogue->ProvideMetas({5, 0}, [&](auto entries) { found = std::move(entries); }, nullptr);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[1]->meta->award_id, 0u);
}

TEST_F(CatalogueTest, MissingMetasAreAskedForOnce) {
  _service.SetCatalogue(MakeCatalogue({{.Id = 1}, {.Id = 2}}), "e");
  const auto ask = [this](std::vector<uint32_t> ids, std::stop_token token = {}) {
    _catalogue->ProvideMetas(
        std::move(ids),
        [this](const auto& entries) {
          std::string text = "got";
          for (const auto& entry : entries) text += " " + std::to_string(entry->meta->award_id);
          _heard.push_back(text);
        },
        [this] { _heard.push_back("needs internet"); }, token);
  };
  ask({2, 9, 1});
  // Nothing was loaded before, so this ask starts the download itself. The entries come in the
  // order asked, not in catalogue order.
  EXPECT_THAT(Heard(), ElementsAre("got 2 1"));  // 9 is unknown after the update.
  ask({1, 2});
  EXPECT_THAT(_heard, ElementsAre("got 1 2"));  // At once.
  _heard.clear();

  _catalogue->UpdateAwardsCatalog();
  ask({3});  // While an update runs.
  EXPECT_THAT(_heard, ElementsAre("needs internet"));
  std::stop_source cancelled;
  cancelled.request_stop();
  ask({4}, cancelled.get_token());
  // Only the ask for 3 is heard; the one for 4 was cancelled beforehand and calls neither
  // callback.
  EXPECT_THAT(Heard(), ElementsAre("needs internet"));
  // One request from the first ask and one from the explicit update; asking during a running
  // update adds none.
  EXPECT_EQ(_service.Requests(AwardsService::CataloguePath).size(), 2u);
}

}  // namespace
}  // namespace plumbay::awards
