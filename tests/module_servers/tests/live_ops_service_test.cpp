#include "tests/module_servers/live_ops_service.h"

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "tests/module_servers/tests/service_test.h"

namespace plumbay {
namespace {

class LiveOpsServiceTest : public ServiceTest {
 protected:
  LiveOpsService _service{_server};
};

TEST_F(LiveOpsServiceTest, AnswersTheConfigurationAndTheContentServersWithTheirEtags) {
  const std::string config = _service.Link() + std::string(LiveOpsService::ConfigPath);
  const std::string coord = _service.Link() + std::string(LiveOpsService::CoordPath);
  EXPECT_EQ(Get(config).Code, 404);
  EXPECT_EQ(Get(coord).Code, 404);

  _service.SetConfig(R"({"content":[]})", "e1");
  _service.SetCdns({"http://127.0.0.1:1/cdn"}, "e2");
  // With or without "etag" "new": the client keeps its hash to itself.
  for (const HttpHeaders& headers : {HttpHeaders{{"etag", "new"}}, HttpHeaders{}}) {
    const HttpResponse answer = Get(config + "?cached=17&ab=A", headers);
    EXPECT_EQ(answer.Text(), R"({"content":[]})");
    EXPECT_EQ(answer.Headers.Find("etag"), "e1");
  }
  // The query takes no part in choosing the route, but Target keeps it, so a test can check what
  // the client sent. The last request recorded is the one from the loop's second pass.
  EXPECT_EQ(_service.Requests(LiveOpsService::ConfigPath).back().Target,
            "/liveops/api/v1/event?cached=17&ab=A");

  const HttpResponse list = Get(coord);
  // The addresses lie under "api" here, where the daily challenge's list has them under "cdn".
  EXPECT_EQ(Json::parse(list.Text()).at("content").at("api"), Json::array({"http://127.0.0.1:1/cdn"}));
  EXPECT_EQ(list.Headers.Find("etag"), "e2");
}

}  // namespace
}  // namespace plumbay
