#include "tests/module_servers/cdn_service.h"

#include "engine/base/files.h"
#include "tests/bundle_support/make_bundle.h"
#include "tests/module_servers/tests/service_test.h"

namespace plumbay {
namespace {

class CdnServiceTest : public ServiceTest {
 protected:
  CdnService _cdn{_server};
};

TEST_F(CdnServiceTest, ServesWhatWasPutUntilItIsRemoved) {
  const Bytes bundle = MakeBundle({{"screen.json", R"({"type": "Object"})"}});
  _cdn.Put("/packs/7.zip", bundle);
  const HttpResponse served = Get(_cdn.Link() + "/packs/7.zip");
  EXPECT_EQ(served.Code, 200);
  EXPECT_EQ(served.Body, bundle);

  _cdn.Remove("/packs/7.zip");
  EXPECT_EQ(Get(_cdn.Link() + "/packs/7.zip").Code, 404);
  // Both requests count, as the one answered with 404 is recorded too.
  EXPECT_EQ(_cdn.Requests("/packs/7.zip").size(), 2);
}

TEST_F(CdnServiceTest, ServesAFolderAtThePathsOfItsFiles) {
  ASSERT_FALSE(WriteFile(Folder().Path() / "dc" / "3_2024.zor", AsBytes("pack")));
  ASSERT_FALSE(WriteFile(Folder().Path() / "top", AsBytes("top")));
  _cdn.PutFolder(Folder().Path());
  EXPECT_EQ(Get(_cdn.Link() + "/dc/3_2024.zor").Text(), "pack");
  EXPECT_EQ(Get(_cdn.Link() + "/top").Text(), "top");
  // Only files get a path; the folder that holds them answers 404.
  EXPECT_EQ(Get(_cdn.Link() + "/dc").Code, 404);
}

}  // namespace
}  // namespace plumbay
