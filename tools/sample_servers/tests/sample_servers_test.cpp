#include "tools/sample_servers/sample_servers.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "modules/awards/wire_models.h"
#include "modules/liveops/config/live_ops_config.h"
#include "modules/zor/zor_package_parser.h"
#include "tests/http_support/network_frames.h"
#include "tests/module_servers/tests/service_test.h"

namespace plumbay {
namespace {

class SampleServersTest : public ServiceTest {
 protected:
  void Write(const std::string& name, std::string_view content) const {
    ASSERT_FALSE(WriteFile(Folder().Path() / name, AsBytes(content)));
  }

  std::string UrlOf(const SampleServers& servers, std::string_view name, std::string_view path) {
    for (const auto& address : servers.Addresses()) {
      if (address.Name == name) return address.Url + std::string(path);
    }
    ADD_FAILURE() << "No address for " << name;
    return "";
  }
};

TEST_F(SampleServersTest, ServesEachFileOfTheFolderWhereItsServiceAnswers) {
  Write("cdn/dc/3_2024.zor", "pack");
  Write("awards/catalogue.json", R"({"content": [{"res": "r/4", "meta": {"award_id": 4, "type": "dc"}}]})");
  Write("daily_challenge/months.json",
        R"([{"date": "3_2024", "dc_path": "dc/3_2024.zor", "updated_at": "t", "award_id": 4}])");
  Write("live_ops/config.json", R"({"content": []})");
  Write("tournaments/state.json", R"({"username": "Ann"})");
  SampleServers servers(Folder().Path(), {});

  std::shared_ptr<awards::AwardsCatalogResponseModel> catalogue;
  ASSERT_TRUE(awards::AwardsSystemSerializer::TryDeserialize(
      AsBytes(Post(UrlOf(servers, "Awards, catalogue", "awards"), "").Text()), catalogue));
  ASSERT_EQ(catalogue->Content().size(), 1);
  EXPECT_EQ(catalogue->Content()[0]->meta->AwardId(), 4);
  EXPECT_EQ(catalogue->Content()[0]->Res(), "r/4");
  EXPECT_EQ(Get(UrlOf(servers, "Awards, user profile", "")).Code, 404);
  const std::string cdn = UrlOf(servers, "Content", "");
  const Json coord = Json::parse(Get(UrlOf(servers, "Daily challenge", "/api/v1/coord")).Text());
  EXPECT_EQ(coord.at("content").at("cdn"), Json::array({cdn}));
  const Json months = Json::parse(Get(UrlOf(servers, "Daily challenge", "/api/v1/dc-content")).Text());
  ASSERT_EQ(months.size(), 1);
  EXPECT_EQ(Get(cdn + "/" + months[0].at("dc_path").get<std::string>()).Text(), "pack");
  EXPECT_EQ(Get(UrlOf(servers, "Live ops", "/api/v1/event")).Text(), R"({"content": []})");
  EXPECT_EQ(Json::parse(Get(UrlOf(servers, "Live ops", "/api/coord")).Text()).at("content").at("api"),
            Json::array({cdn}));
  EXPECT_EQ(Post(UrlOf(servers, "Tournaments", "/2.0"), "").Text(), R"({"username": "Ann"})");

  const std::vector<std::string> requests = servers.TakeRequests();
  EXPECT_THAT(requests, testing::Contains("daily challenge: GET /dc/api/v1/dc-content"));
  EXPECT_THAT(requests, testing::Contains("content: GET /cdn/dc/3_2024.zor"));
  EXPECT_EQ(requests.size(), 8);
  EXPECT_TRUE(servers.TakeRequests().empty());
}

TEST_F(SampleServersTest, AnAwardsTitleIsServedInTheLanguageAskedForAndInEnglishToAnyOther) {
  Write("awards/catalogue.json", R"({"content": [
      {"res": "r/4", "meta": {"award_id": 4, "type": "liveops",
                              "localization": {"title": {"en": "Spring medal", "de": "Frühlingsmedaille"}}}},
      {"res": "r/5", "meta": {"award_id": 5, "type": "liveops", "localization": {"title": "Tide"}}}]})");
  SampleServers servers(Folder().Path(), {});
  const auto titles = [&](const char* language) {
    HttpHeaders headers;
    if (*language) headers.Set("accept-language", language);
    const HttpResponse answer = Post(UrlOf(servers, "Awards, catalogue", "awards"), "", headers);
    std::shared_ptr<awards::AwardsCatalogResponseModel> catalogue;
    EXPECT_TRUE(awards::AwardsSystemSerializer::TryDeserialize(AsBytes(answer.Text()), catalogue))
        << language;
    std::vector<std::string> found;
    if (catalogue) {
      for (const auto& award : catalogue->Content()) found.push_back(award->meta->Localization().at("title"));
    }
    return std::pair(found, answer.Headers.Find("x-mirel-etag").value_or(""));
  };
  const auto [german, germanTag] = titles("de");
  EXPECT_EQ(german, (std::vector<std::string>{"Frühlingsmedaille", "Tide"}));
  const auto [english, englishTag] = titles("ru");
  EXPECT_EQ(english, (std::vector<std::string>{"Spring medal", "Tide"}));
  EXPECT_EQ(titles("").first, english);
  EXPECT_NE(germanTag, englishTag) << "a client that holds one language is sent the other";
}

TEST_F(SampleServersTest, BuiltPacksAreServedBelowTheContentAddress) {
  Write("packs/window.zip", "built");
  Write("content/tournaments/state.json", "{}");
  SampleServers servers(Folder().Path() / "content", {.Packs = Folder().Path() / "packs"});
  EXPECT_EQ(Get(UrlOf(servers, "Content", "/packs/window.zip")).Text(), "built");
  // And as the asset service's resource of the same name, for a client that holds none yet.
  const Json listed = Json::parse(Post(UrlOf(servers, "Assets", "content"), R"({"window": ""})").Text());
  ASSERT_EQ(listed.size(), 1);
  EXPECT_EQ(listed[0].at("resource_id"), "window");
  const Json coord = Json::parse(Get(UrlOf(servers, "Assets", "coord")).Text());
  const std::string cdn = coord.at("content").at("cdn").at(0).get<std::string>();
  EXPECT_EQ(Get(cdn + "/window").Text(), "built");
  EXPECT_THAT(servers.TakeRequests(), testing::Contains("assets: GET /cdn/window"));
}

TEST_F(SampleServersTest, TheSampleOfTheContentFolderIsServedAsValidJson) {
  SampleServers servers("../../../content/sample_servers", {.Packs = PLUMBAY_BUILT_PACKS});
  const std::pair<std::string_view, std::string_view> documents[] = {
      {"Daily challenge", "/api/v1/dc-content"}, {"Live ops", "/api/v1/event"}};
  for (const auto& [name, path] : documents) {
    const HttpResponse answer = Get(UrlOf(servers, name, path));
    EXPECT_EQ(answer.Code, 200) << name;
    EXPECT_TRUE(Json::accept(answer.Text())) << name;
  }
  const HttpResponse state = Post(UrlOf(servers, "Tournaments", "/2.0"), "");
  EXPECT_FALSE(Json::parse(state.Text()).at("username").get<std::string>().empty());
  EXPECT_FALSE(Json::parse(state.Text()).at("tournament").at("info").at("name").get<std::string>().empty());

  // The awards as the game reads them: the cup and the medal, both already the player's.
  std::shared_ptr<awards::AwardsCatalogResponseModel> catalogue;
  ASSERT_TRUE(awards::AwardsSystemSerializer::TryDeserialize(
      AsBytes(Post(UrlOf(servers, "Awards, catalogue", "awards"), "").Text()), catalogue));
  // The pictures' paths are joined to it as they stand.
  EXPECT_EQ(catalogue->Cdn(), std::vector{UrlOf(servers, "Content", "/")});
  EXPECT_EQ(Get(catalogue->Cdn()[0] + catalogue->Content()[0]->Res() + "/thumbnail").Code, 200);
  std::shared_ptr<awards::UserAwardsResponseModel> userAwards;
  ASSERT_TRUE(awards::AwardsSystemSerializer::TryDeserialize(
      AsBytes(Get(UrlOf(servers, "Awards, user profile", "")).Text()), userAwards));
  std::vector<std::string> kinds;
  for (const auto& award : userAwards->Awards()) kinds.push_back(award->type);
  EXPECT_THAT(kinds, testing::UnorderedElementsAre("dc", "liveops"));
  EXPECT_EQ(catalogue->Content().size(), 10);

  // A month pack for each month of the catalogue, naming a board for each day.
  const Json months = Json::parse(Get(UrlOf(servers, "Daily challenge", "/api/v1/dc-content")).Text());
  ASSERT_FALSE(months.empty());
  for (const Json& month : months) {
    const std::string date = month.at("date").get<std::string>();
    SCOPED_TRACE(date);
    const HttpResponse pack = Get(UrlOf(servers, "Content", "/" + month.at("dc_path").get<std::string>()));
    ASSERT_EQ(pack.Code, 200);
    const auto [monthNumber, year] = std::pair(std::stoi(date), date.substr(date.find('_') + 1));
    const std::string asset = fmt::format("dc{:02}_{}", monthNumber, year);
    ZORPackageParser parser;
    const std::string body = pack.Text();
    ASSERT_TRUE(parser.Initialize(Bytes(body.begin(), body.end())));
    const Json days = Json::parse(parser.TryGetResourceString(asset).value_or("null"));
    ASSERT_TRUE(days.is_array());
    EXPECT_EQ(days.at(0).at("key"), fmt::format("01.{:02}.{}", monthNumber, year));
    EXPECT_TRUE(days.at(0).at("value").get<std::string>().starts_with("daily_"));
  }

  // A new player's folder has played none of the served months, so a cup the server says is already theirs
  // is one of a month before them, won before they began; a served month's cup would show as complete.
  const auto monthNumber = [](int year, int month) { return year * 12 + month - 1; };
  int firstServed = std::numeric_limits<int>::max();
  for (const Json& month : months) {
    const std::string date = month.at("date").get<std::string>();
    firstServed =
        std::min(firstServed, monthNumber(std::stoi(date.substr(date.find('_') + 1)), std::stoi(date)));
  }
  for (const auto& award : userAwards->Awards()) {
    if (award->type != "dc") continue;
    SCOPED_TRACE(award->id);
    const auto entry = std::ranges::find_if(catalogue->Content(), [&](const auto& listed) {
      return listed->meta && listed->meta->AwardId() == award->id;
    });
    ASSERT_NE(entry, catalogue->Content().end());
    const auto& params = (*entry)->meta->UiParams();
    EXPECT_LT(monthNumber(std::stoi(params.at("dc_year")), std::stoi(params.at("dc_month"))), firstServed);
    const DateTime obtained = DateTime::FromUnixSeconds(static_cast<double>(award->obtained_at));
    EXPECT_LT(monthNumber(obtained.Year(), obtained.Month()), firstServed);
  }

  // One event, as the live-ops module takes it.
  auto events = FromJsonText<LiveOpsConfig>(Get(UrlOf(servers, "Live ops", "/api/v1/event")).Text());
  ASSERT_TRUE(events.content);
  ASSERT_EQ(events.content->size(), 2);
  for (const std::shared_ptr<LiveOpsEventConfig>& event : *events.content) {
    EXPECT_EQ(event->Validate(), std::nullopt);
    // Its packs are the built ones; the postcard event has no banner of its own.
    for (const auto& pack :
         {event->banner_pack, event->resource_pack, event->localization, event->level_pack}) {
      if (!pack) continue;
      EXPECT_EQ(Get(UrlOf(servers, "Content", "/" + pack->url)).Code, 200) << pack->url;
    }
  }
  EXPECT_FALSE(events.content->at(1)->banner_pack);
}

TEST_F(SampleServersTest, ACalibratedTournamentWantsNoMoreGamesAndKeepsItsBoards) {
  const std::string content = "../../../content/sample_servers";
  SampleServers wanting(content, {});
  SampleServers calibrated(content, {.Calibrated = true});
  const Json before = Json::parse(Post(UrlOf(wanting, "Tournaments", "/2.0"), "").Text());
  const Json after = Json::parse(Post(UrlOf(calibrated, "Tournaments", "/2.0"), "").Text());
  EXPECT_GT(before.at("tournament").at("games_left").get<int>(), 0);
  EXPECT_EQ(after.at("tournament").at("games_left"), 0);
  Json unchanged = after;
  unchanged["tournament"]["games_left"] = before.at("tournament").at("games_left");
  EXPECT_EQ(unchanged, before);

  Write("tournaments/state.json", R"({"tournament": null})");
  EXPECT_THROW(SampleServers(Folder().Path(), {.Calibrated = true}), std::runtime_error)
      << "A state without a tournament cannot be calibrated";
}

TEST_F(SampleServersTest, AMalformedCatalogueOfMonthsIsRefusedByName) {
  Write("daily_challenge/months.json", R"([{"date": "3_2024"}])");
  try {
    SampleServers servers(Folder().Path(), {});
    ADD_FAILURE() << "No error";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("months.json"));
  }
}

}  // namespace
}  // namespace plumbay
