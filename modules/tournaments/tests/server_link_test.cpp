/*
 * Loads server links and tournament settings from small JSON assets and checks which link, timeout
 * and salt come out. GetServerSettings prefers a Server value set on the settings object, then the
 * link registered through ServerSettings::Init, and gives an empty link when there is neither.
 * That registration is shared beyond a single object, so a test that makes one has to undo it.
 */
#include "modules/tournaments/settings/server_link.h"

#include <gmock/gmock.h>

#include "engine/assets/asset_store.h"
#include "modules/tournaments/settings/tournaments_settings.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

class TournamentsServerLinkTest : public EngineTest {
 protected:
  TournamentsServerLinkTest() { RegisterTournamentsTypes(); }
};

TEST_F(TournamentsServerLinkTest, TheSaltAndTheLinkAreSettings) {
  const AssetStore store({"link.json", "bad.json"}, [](const std::string& file) {
    return ToBytes(
        file == "link.json"
            ? R"({"type": "TournamentsServerLink", "productionLink": "https://t.example", "stagingLink": "x",
                            "target": "Develop", "salt": "ABCDEFGHIJKLMN"})"
            : R"({"type": "TournamentsServerLink", "productionLink": "", "salt": "short"})");
  });
  const Ref<TournamentsServerLink> link = store.Load<TournamentsServerLink>("link");
  ASSERT_TRUE(link);
  EXPECT_EQ(link->ModuleName(), "Tournaments");
  // The production link is handed out although the asset's target is Develop and it carries a
  // staging link.
  EXPECT_EQ(link->Settings().Link, "https://t.example");
  // The asset gives no timeout, so 5 is the default.
  EXPECT_EQ(link->Settings().TimeoutSeconds, 5);
  EXPECT_EQ(link->Settings().Salt, "ABCDEFGHIJKLMN");
  EXPECT_THAT(link->GetRequestDelays(), testing::IsEmpty());
  // With an empty production link and a five-letter salt the load yields a null Ref and a log
  // entry, not an exception.
  EXPECT_FALSE(store.Load<TournamentsServerLink>("bad"));
  EXPECT_FALSE(TakeLog().empty());
}

TEST_F(TournamentsServerLinkTest, SettingsTakeTheRegisteredLinkUnlessOneIsHandedIn) {
  const AssetStore store({"link.json", "servers.json", "settings.json"}, [](const std::string& file) {
    if (file == "link.json")
      return ToBytes(
          R"({"type": "TournamentsServerLink", "productionLink": "http://t", "salt": "ABCDEFGHIJKLMN"})");
    if (file == "servers.json") return ToBytes(R"({"type": "ServerSettingsScrObj", "links": ["link"]})");
    return ToBytes(R"({"type": "TournamentsSettings", "defaultBundleDataName": "tn_default"})");
  });
  const Ref<TournamentsSettings> settings = store.Load<TournamentsSettings>("settings");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->DefaultBundleDataName, "tn_default");
  EXPECT_EQ(settings->BannerDescKey, "tournaments_banner_score");
  EXPECT_EQ(settings->TutorialDescKey.size(), 3u);
  // Nothing is registered yet, so the link is empty.
  EXPECT_EQ(settings->GetServerSettings().Link, "");

  ServerSettings::Init(store.Load<ServerSettingsScrObj>("servers"));
  EXPECT_EQ(settings->GetServerSettings().Link, "http://t");
  EXPECT_EQ(settings->GetServerSettings().Salt, "ABCDEFGHIJKLMN");
  // A value set here wins although the registered link is still in place.
  settings->Server = {"http://handed", 3, "NMLKJIHGFEDCBA"};
  EXPECT_EQ(settings->GetServerSettings().Link, "http://handed");
  // Drops the registration so that it does not carry over into later tests.
  ServerSettings::Init(nullptr);
}

}  // namespace
}  // namespace plumbay
