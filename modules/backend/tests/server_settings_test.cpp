/*
 * Loads a settings asset from files in a test folder and checks lookups by module name before and
 * after Init. The types have to be registered before the assets that name them are loaded.
 */
#include "modules/backend/server_settings.h"

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "modules/backend/register_types.h"
#include "tests/support/engine_test.h"

namespace plumbay {

struct SampleLink : BaseServerLink {
  std::string ModuleName() const override { return "Sample"; }
  // Returns the asset's own name, so the test can tell which of two links with the same module
  // name was found.
  std::string GetLink() const override { return Name(); }
  int GetTimeout() const override { return 0; }
  std::vector<int> GetRequestDelays() const override { return {}; }
};
struct OtherLink : SampleLink {};

using ServerSettingsTest = EngineTest;

TEST_F(ServerSettingsTest, FindsTheFirstLinkOfExactlyThatName) {
  RegisterBackendTypes();
  RegisterTypes<SampleLink>();
  for (const char* name : {"first.json", "second.json"}) {
    ASSERT_FALSE(WriteFile(Folder() / name, AsBytes(R"({"type": "SampleLink"})")));
  }
  // The leading null checks that an empty entry is passed over.
  ASSERT_FALSE(WriteFile(Folder() / "all.json",
                         AsBytes(R"({"type": "ServerSettingsScrObj", "links": [null, "first", "second"]})")));
  Assets::AddFolder(Folder().Path());
  EXPECT_FALSE(ServerSettings::GetLink("Sample"));

  ServerSettings::Init(Assets::Load<ServerSettingsScrObj>("all"));
  EXPECT_EQ(ServerSettings::GetLink("Sample"), "first");
  EXPECT_EQ(ServerSettings::GetTimeout("sample"), -1);
  EXPECT_FALSE(ServerSettings::GetLinkObject<SampleLink>("sample"));
  // The link exists but is a plain SampleLink, so asking for the derived type throws.
  EXPECT_THROW(ServerSettings::GetLinkObject<OtherLink>("Sample"), std::logic_error);
}

}  // namespace plumbay
