#include "tests/module_servers/daily_challenge_service.h"

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "tests/module_servers/tests/service_test.h"

namespace plumbay {
namespace {

class DailyChallengeServiceTest : public ServiceTest {
 protected:
  std::string Url(std::string_view path) const { return _service.Link() + std::string(path); }

  // Expects a JSON array at the top level. Text that does not parse, or an entry without "date",
  // throws and so fails the test.
  static std::vector<std::string> Dates(const HttpResponse& response) {
    std::vector<std::string> dates;
    for (const Json& pack : Json::parse(response.Text())) dates.push_back(pack.at("date").get<std::string>());
    return dates;
  }

  DailyChallengeService _service{_server};
};

TEST_F(DailyChallengeServiceTest, ListsItsContentServersUnderTheirHash) {
  EXPECT_EQ(Get(Url(DailyChallengeService::CoordPath)).Code, 404);
  _service.SetCdns({"http://127.0.0.1:1/a", "http://127.0.0.1:1/b"}, "h1");

  // "h0" is not the current hash, so the full list comes; the same request with "h1" further down
  // gets 304.
  const HttpResponse listed = Get(Url(DailyChallengeService::CoordPath), {{"If-None-Match", "h0"}});
  EXPECT_EQ(listed.Headers.Find("x-mirel-etag"), "h1");
  const Json answer = Json::parse(listed.Text());
  EXPECT_EQ(answer.at("content").at("cdn"), Json::array({"http://127.0.0.1:1/a", "http://127.0.0.1:1/b"}));
  EXPECT_EQ(answer.at("success"), true);
  EXPECT_EQ(answer.at("errors"), Json::array());

  EXPECT_EQ(Get(Url(DailyChallengeService::CoordPath), {{"If-None-Match", "h1"}}).Code, 304);
}

TEST_F(DailyChallengeServiceTest, SendsTheMonthsAskedForAndEveryPackWhoseDateIsNoMonth) {
  // Three real months, then two dates that name none: month 13, and a hyphen in place of the
  // underscore.
  _service.SetMonths({{"12_2023", "dc/12_2023.zor", "2023-11-30T10:00:00Z", 5},
                      {"1_2024", "dc/1_2024.zor", "t", 6},
                      {"3_2024", "dc/3_2024.zor", "t", 7},
                      {"13_2024", "dc/13.zor", "t", 8},
                      {"3-2024", "dc/x.zor", "t", 9}},
                     "c1");
  const std::string url = Url(DailyChallengeService::ContentPath);
  // The range takes 1_2024 and leaves out 12_2023 and 3_2024, while the two dates that name no
  // month pass in their given places. The extra parentheses keep the macro from splitting its
  // arguments at the commas inside the braces.
  EXPECT_EQ(Dates(Get(url, {{"x-mirel-from", "1_2024"}, {"x-mirel-to", "2_2024"}})),
            (std::vector<std::string>{"1_2024", "13_2024", "3-2024"}));
  // Without the two headers there is no bound, so the five packs come.
  EXPECT_EQ(Dates(Get(url)).size(), 5);

  const HttpResponse all = Get(url, {{"x-mirel-from", "12_2023"}, {"x-mirel-to", "12_2023"}});
  EXPECT_EQ(all.Headers.Find("x-mirel-etag"), "c1");
  // Only the front is compared, since the two packs without a real month follow 12_2023 in this
  // answer as well.
  EXPECT_EQ(Json::parse(all.Text()).front(), Json::parse(R"({"date": "12_2023", "dc_path": "dc/12_2023.zor",
                                                            "updated_at": "2023-11-30T10:00:00Z", "award_id": 5})"));
  EXPECT_EQ(Get(url, {{"If-None-Match", "c1"}}).Code, 304);
}

TEST_F(DailyChallengeServiceTest, TellsTheMonthItWasGivenEvenOneThatDoesNotExist) {
  for (const auto& [month, year] : {std::pair{3, 2024}, std::pair{13, 2024}}) {
    _service.SetServerMonth(month, year);
    const Json answer = Json::parse(Get(Url(DailyChallengeService::DatePath)).Text());
    EXPECT_EQ(answer, (Json{{"month", month}, {"year", year}}));
  }
}

}  // namespace
}  // namespace plumbay
