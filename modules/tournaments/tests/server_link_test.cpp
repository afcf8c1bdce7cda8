#include "modules/tournaments/settings/server_link.h"

#include <gmock/gmock.h>

#include "engine/assets/asset_store.h"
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
  EXPECT_EQ(link->Settings().Link, "https://t.example");
  EXPECT_EQ(link->Settings().TimeoutSeconds, 5);
  EXPECT_EQ(link->Settings().Salt, "ABCDEFGHIJKLMN");
  EXPECT_THAT(link->GetRequestDelays(), testing::IsEmpty());
  EXPECT_FALSE(store.Load<TournamentsServerLink>("bad"));
  EXPECT_FALSE(TakeLog().empty());
}

}  // namespace
}  // namespace plumbay
