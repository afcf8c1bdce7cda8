/*
 * Runs the sample servers on loopback ports and talks to them over HTTP as the game would. Some
 * tests write a small folder of their own to pin down one behaviour, and others load the real
 * sample content, so they also fail when that content breaks. Addresses are looked up by the names
 * that Addresses() gives, and replies are read with the modules' own parsers where they have one.
 * Each test makes its own servers, so requests and players do not carry over from one test to
 * another.
 */
#include "tools/sample_servers/sample_servers.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "modules/awards/wire_models.h"
#include "modules/liveops/config/live_ops_config.h"
#include "modules/zor/zor_package_parser.h"
#include "tests/http_support/network_frames.h"
#include "tests/module_servers/tests/service_test.h"

namespace plumbay {
namespace {

// Adds two helpers to the service tests: one fills the test's own folder, the other finds a
// service's address by name.
class SampleServersTest : public ServiceTest {
 protected:
  // WriteFile's result is true when something went wrong. The assertion leaves only this helper
  // and not the test that called it, so the test runs on after a failed write.
  void Write(const std::string& name, std::string_view content) const {
    ASSERT_FALSE(WriteFile(Folder().Path() / name, AsBytes(content)));
  }

  // The path is appended as it stands, and addresses differ in how they end: the awards catalogue
  // takes "awards" while the content server takes "/packs/window.zip". An unknown name is reported
  // with ADD_FAILURE because a fatal assertion cannot be used in a function that returns a value.
  std::string UrlOf(const SampleServers& servers, std::string_view name, std::string_view path) {
    for (const auto& address : servers.Addresses()) {
      if (address.Name == name) return address.Url + std::string(path);
    }
    ADD_FAILURE() << "No address for " << name;
    return "";
  }
};

// Gives each service one small file and checks that it comes back through that service. No
// user_awards.json is written, which covers the case of a missing file as well.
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
  // The folder has no user_awards.json and players are not kept, so nothing answers for the
  // profile.
  EXPECT_EQ(Get(UrlOf(servers, "Awards, user profile", "")).Code, 404);
  const std::string cdn = UrlOf(servers, "Content", "");
  const Json coord = Json::parse(Get(UrlOf(servers, "Daily challenge", "/api/v1/coord")).Text());
  EXPECT_EQ(coord.at("content").at("cdn"), Json::array({cdn}));
  const Json months = Json::parse(Get(UrlOf(servers, "Daily challenge", "/api/v1/dc-content")).Text());
  ASSERT_EQ(months.size(), 1);
  // Follows the path that the calendar names to the content server, as a client does, so "dc_path"
  // has to be relative to the content address.
  EXPECT_EQ(Get(cdn + "/" + months[0].at("dc_path").get<std::string>()).Text(), "pack");
  // Compared as text and not as JSON: the configuration must come back byte for byte, with its
  // spacing. The same holds for the tournament's state below.
  EXPECT_EQ(Get(UrlOf(servers, "Live ops", "/api/v1/event")).Text(), R"({"content": []})");
  EXPECT_EQ(Json::parse(Get(UrlOf(servers, "Live ops", "/api/coord")).Text()).at("content").at("api"),
            Json::array({cdn}));
  EXPECT_EQ(Post(UrlOf(servers, "Tournaments", "/2.0"), "").Text(), R"({"username": "Ann"})");

  const std::vector<std::string> requests = servers.TakeRequests();
  EXPECT_THAT(requests, testing::Contains("daily challenge: GET /dc/api/v1/dc-content"));
  EXPECT_THAT(requests, testing::Contains("content: GET /cdn/dc/3_2024.zor"));
  // Eight requests were made above: two to awards, two to the daily challenge, two to live ops,
  // one for content and one to tournaments. The profile request that got a 404 counts as well.
  EXPECT_EQ(requests.size(), 8);
  // The first call moved the counters to the end of each history, so nothing is left to report.
  EXPECT_TRUE(servers.TakeRequests().empty());
}

// Covers both forms of a text: the first award has a title per language, and the second has one
// title for all.
TEST_F(SampleServersTest, AnAwardsTitleIsServedInTheLanguageAskedForAndInEnglishToAnyOther) {
  Write("awards/catalogue.json", R"({"content": [
      {"res": "r/4", "meta": {"award_id": 4, "type": "liveops",
                              "localization": {"title": {"en": "Spring medal", "de": "Frühlingsmedaille"}}}},
      {"res": "r/5", "meta": {"award_id": 5, "type": "liveops", "localization": {"title": "Tide"}}}]})");
  SampleServers servers(Folder().Path(), {});
  const auto titles = [&](const char* language) {
    HttpHeaders headers;
    // An empty language stands for a client that sends no header at all, which is a different case
    // from one that asks for a language nobody wrote.
    if (*language) headers.Set("accept-language", language);
    const HttpResponse answer = Post(UrlOf(servers, "Awards, catalogue", "awards"), "", headers);
    std::shared_ptr<awards::AwardsCatalogResponseModel> catalogue;
    EXPECT_TRUE(awards::AwardsSystemSerializer::TryDeserialize(AsBytes(answer.Text()), catalogue))
        << language;
    std::vector<std::string> found;
    // The check above does not stop the lambda, so a reply that could not be read leaves the
    // pointer null here and the titles empty.
    if (catalogue) {
      for (const auto& award : catalogue->Content()) found.push_back(award->meta->Localization().at("title"));
    }
    return std::pair(found, answer.Headers.Find("x-mirel-etag").value_or(""));
  };
  const auto [german, germanTag] = titles("de");
  EXPECT_EQ(german, (std::vector<std::string>{"Frühlingsmedaille", "Tide"}));
  // No text has "ru", so the reply is the default catalogue with the English title. "Tide" is a
  // plain string and appears in both languages.
  const auto [english, englishTag] = titles("ru");
  EXPECT_EQ(english, (std::vector<std::string>{"Spring medal", "Tide"}));
  EXPECT_EQ(titles("").first, english);
  EXPECT_NE(germanTag, englishTag) << "a client that holds one language is sent the other";
}

// The packs lie beside the content folder and not inside it, so they can only be reached through
// the Packs setting.
TEST_F(SampleServersTest, BuiltPacksAreServedBelowTheContentAddress) {
  Write("packs/window.zip", "built");
  Write("content/tournaments/state.json", "{}");
  SampleServers servers(Folder().Path() / "content", {.Packs = Folder().Path() / "packs"});
  EXPECT_EQ(Get(UrlOf(servers, "Content", "/packs/window.zip")).Text(), "built");
  // And as the asset service's resource of the same name, for a client that holds none yet.
  const Json listed = Json::parse(Post(UrlOf(servers, "Assets", "content"), R"({"window": ""})").Text());
  ASSERT_EQ(listed.size(), 1);
  EXPECT_EQ(listed[0].at("resource_id"), "window");
  // The download address is taken from the service's own reply instead of being put together here,
  // so the test also covers the way a client finds it.
  const Json coord = Json::parse(Get(UrlOf(servers, "Assets", "coord")).Text());
  const std::string cdn = coord.at("content").at("cdn").at(0).get<std::string>();
  EXPECT_EQ(Get(cdn + "/window").Text(), "built");
  // Asset requests are counted by path, so this line appears only because publishing the pack also
  // registered "/cdn/window".
  EXPECT_THAT(servers.TakeRequests(), testing::Contains("assets: GET /cdn/window"));
}

// Checks the sample content as a whole, following each reference from one file to the next: months
// to packs and cups, cups to pictures, events to packs. The content path is relative, so the
// result depends on the working directory, and the packs must have been built beforehand.
TEST_F(SampleServersTest, TheSampleOfTheContentFolderIsServedAsValidJson) {
  SampleServers servers("../../../content/sample_servers", {.Packs = PLUMBAY_BUILT_PACKS});
  const std::pair<std::string_view, std::string_view> documents[] = {
      {"Daily challenge", "/api/v1/dc-content"}, {"Live ops", "/api/v1/event"}};
  for (const auto& [name, path] : documents) {
    const HttpResponse answer = Get(UrlOf(servers, name, path));
    EXPECT_EQ(answer.Code, 200) << name;
    // accept() tells whether the text parses without throwing, so a broken document is reported by
    // name and the loop goes on.
    EXPECT_TRUE(Json::accept(answer.Text())) << name;
  }
  const HttpResponse state = Post(UrlOf(servers, "Tournaments", "/2.0"), "");
  EXPECT_FALSE(Json::parse(state.Text()).at("username").get<std::string>().empty());
  EXPECT_FALSE(Json::parse(state.Text()).at("tournament").at("info").at("name").get<std::string>().empty());
  // Each trophy covers the places after the one before it, up to its own: one medal for each of the first
  // three places.
  std::vector<std::string> medals;
  // The document is kept in a variable of its own because the loop below walks references into it.
  const Json tournament = Json::parse(state.Text()).at("tournament");
  // With a "max_place" of 1, 2 and 3 in turn, each trophy adds one medal. A trophy that reached
  // place 5 after one that ended at 3 would add its medal twice, and the comparison below would
  // fail.
  for (const Json& trophy : tournament.at("info").at("trophies")) {
    while (std::ssize(medals) < trophy.at("max_place").get<int>()) medals.push_back(trophy.at("medal"));
  }
  EXPECT_THAT(medals, testing::ElementsAre("gold", "silver", "bronze"));

  // The awards as the game reads them.
  std::shared_ptr<awards::AwardsCatalogResponseModel> catalogue;
  ASSERT_TRUE(awards::AwardsSystemSerializer::TryDeserialize(
      AsBytes(Post(UrlOf(servers, "Awards, catalogue", "awards"), "").Text()), catalogue));
  // The pictures' paths are joined to it as they stand.
  EXPECT_EQ(catalogue->Cdn(), std::vector{UrlOf(servers, "Content", "/")});
  std::shared_ptr<awards::UserAwardsResponseModel> userAwards;
  ASSERT_TRUE(awards::AwardsSystemSerializer::TryDeserialize(
      AsBytes(Get(UrlOf(servers, "Awards, user profile", "")).Text()), userAwards));
  // A new player has won no day and played no event: a cup already theirs would show its month as complete,
  // and a medal the spoils of an event never played.
  EXPECT_THAT(userAwards->Awards(), testing::IsEmpty());

  // Every month of the catalogue has its pack, naming a board for each day, and its cup with a picture.
  const Json months = Json::parse(Get(UrlOf(servers, "Daily challenge", "/api/v1/dc-content")).Text());
  ASSERT_GE(months.size(), 4) << "the calendar begins three months before a player's first day";
  for (const Json& month : months) {
    const std::string date = month.at("date").get<std::string>();
    SCOPED_TRACE(date);
    const HttpResponse pack = Get(UrlOf(servers, "Content", "/" + month.at("dc_path").get<std::string>()));
    ASSERT_EQ(pack.Code, 200);
    // std::stoi stops at the underscore, so "3_2024" gives the month 3, and the text after the
    // underscore gives the year "2024".
    const auto [monthNumber, year] = std::pair(std::stoi(date), date.substr(date.find('_') + 1));
    // The month is padded to two digits inside the pack: 3 and "2024" make "dc03_2024".
    const std::string asset = fmt::format("dc{:02}_{}", monthNumber, year);
    ZORPackageParser parser;
    const std::string body = pack.Text();
    ASSERT_TRUE(parser.Initialize(Bytes(body.begin(), body.end())));
    // A pack without that resource gives the text "null", which parses but is no array, so the
    // next assertion fails with the date instead of the parser throwing.
    const Json days = Json::parse(parser.TryGetResourceString(asset).value_or("null"));
    ASSERT_TRUE(days.is_array());
    // For March 2024 the first key must be "01.03.2024", with day and month both in two digits.
    EXPECT_EQ(days.at(0).at("key"), fmt::format("01.{:02}.{}", monthNumber, year));
    EXPECT_TRUE(days.at(0).at("value").get<std::string>().starts_with("daily_"));

    const auto cup = std::ranges::find_if(catalogue->Content(), [&](const auto& listed) {
      // The month and the cup are joined only by the award's number, which is written in two
      // separate files.
      return listed->meta && listed->meta->AwardId() == month.at("award_id").get<uint32_t>();
    });
    // Fatal, because the lines below dereference the iterator.
    ASSERT_NE(cup, catalogue->Content().end());
    EXPECT_EQ((*cup)->meta->type, "dc");
    // Here the month is not padded: March is "3", although the pack's name and its keys use "03".
    EXPECT_EQ((*cup)->meta->UiParams().at("dc_month"), std::to_string(monthNumber));
    EXPECT_EQ((*cup)->meta->UiParams().at("dc_year"), year);
    // The catalogue's address already ends in a slash, so "res" follows it directly.
    EXPECT_EQ(Get(catalogue->Cdn()[0] + (*cup)->Res() + "/thumbnail").Code, 200);
  }

  // One event, as the live-ops module takes it.
  auto events = FromJsonText<LiveOpsConfig>(Get(UrlOf(servers, "Live ops", "/api/v1/event")).Text());
  ASSERT_TRUE(events.content);
  ASSERT_EQ(events.content->size(), 2);
  for (const std::shared_ptr<LiveOpsEventConfig>& event : *events.content) {
    // Validate returns a value only for an event that the module would refuse.
    EXPECT_EQ(event->Validate(), std::nullopt);
    // Its packs are the built ones; the postcard event has no banner of its own.
    for (const auto& pack :
         {event->banner_pack, event->resource_pack, event->localization, event->level_pack}) {
      // An event may leave out some of its packs. Only those it names have to be there.
      if (!pack) continue;
      EXPECT_EQ(Get(UrlOf(servers, "Content", "/" + pack->url)).Code, 200) << pack->url;
    }
  }
  EXPECT_FALSE(events.content->at(1)->banner_pack);
}

// Starts two servers on the same content with the default port 0, so that each takes a free port
// and both can run at once.
TEST_F(SampleServersTest, ACalibratedTournamentWantsNoMoreGamesAndKeepsItsBoards) {
  const std::string content = "../../../content/sample_servers";
  SampleServers wanting(content, {});
  SampleServers calibrated(content, {.Calibrated = true});
  const Json before = Json::parse(Post(UrlOf(wanting, "Tournaments", "/2.0"), "").Text());
  const Json after = Json::parse(Post(UrlOf(calibrated, "Tournaments", "/2.0"), "").Text());
  EXPECT_GT(before.at("tournament").at("games_left").get<int>(), 0);
  EXPECT_EQ(after.at("tournament").at("games_left"), 0);
  Json unchanged = after;
  // Putting the one changed number back lets the next line compare everything else, so calibration
  // is shown to touch nothing but "games_left".
  unchanged["tournament"]["games_left"] = before.at("tournament").at("games_left");
  EXPECT_EQ(unchanged, before);

  Write("tournaments/state.json", R"({"tournament": null})");
  // Json's own exceptions are not runtime errors, so this also shows that the failure was wrapped
  // on its way out of the constructor.
  EXPECT_THROW(SampleServers(Folder().Path(), {.Calibrated = true}), std::runtime_error)
      << "A state without a tournament cannot be calibrated";
}

// Plays as two players against one server and follows ann's totals from step to step, so the
// numbers of each part build on those before it.
TEST_F(SampleServersTest, EachPlayersGamesAndClaimedAwardsAreKeptForTheRun) {
  SampleServers servers("../../../content/sample_servers",
                        {.Packs = PLUMBAY_BUILT_PACKS, .KeepsPlayers = true});
  const auto as = [](const char* player) {
    HttpHeaders headers;
    headers.Set("X-Mirel-Vuid", player);
    return headers;
  };
  const auto post = [&](const char* player, const Json& body) {
    return Json::parse(Post(UrlOf(servers, "Tournaments", "/2.0"), body.dump(), as(player)).Text());
  };
  // The row marked as the player's.
  const auto own = [](const Json& state) {
    // Looks for the flag "p" and takes rows without it as those of rivals.
    for (const Json& entry : state.at("tournament").at("scores"))
      if (entry.value("p", false)) return entry;
    ADD_FAILURE() << "No row of the player's";
    return Json();
  };

  const Json first = post("ann", Json::object());
  const int wanted = first.at("tournament").at("games_left").get<int>();
  // The steps below count three games, and there must be some left to play after them. With fewer
  // wanted, the count could reach zero early and hide a mistake.
  ASSERT_GT(wanted, 3);
  const Json twoGames = {
      {"username", "Ann"},
      {"games", {{{"time", 1796000000}, {"score", 30}}, {{"time", 1796000100}, {"score", 12}}}}};
  Json state = post("ann", twoGames);
  EXPECT_EQ(state.at("tournament").at("games_left"), wanted - 2);
  EXPECT_EQ(own(state).at("u"), "Ann");
  // The total is 30 + 12 = 42, the best score is 30, and the time is that of the later game.
  EXPECT_EQ(own(state).at("ts"), 42);
  EXPECT_EQ(own(state).at("ms"), 30);
  EXPECT_EQ(own(state).at("tt"), 1796000100);
  // The same games again, from a game whose first answer never came back.
  state = post("ann", twoGames);
  EXPECT_EQ(state.at("tournament").at("games_left"), wanted - 2);
  EXPECT_EQ(own(state).at("ts"), 42);
  // Another game of the same second, with a score of its own, is one more.
  state = post("ann", {{"games", {{{"time", 1796000100}, {"score", 5}}}}});
  // The second 1796000100 was already used by the game with 12 points. The count still falls, so
  // time and score together tell games apart, not time alone.
  EXPECT_EQ(state.at("tournament").at("games_left"), wanted - 3);
  // A game that is not one is not counted.
  state = post("ann", {{"games", {{{"time", 0}, {"score", 5}}, {{"time", 1796000200}, {"score", -1}}}}});
  // One entry has the time 0 and the other a negative score. Neither changes the count.
  EXPECT_EQ(state.at("tournament").at("games_left"), wanted - 3);
  EXPECT_EQ(own(post("bo", Json::object())).at("ts"), 0) << "another player has played nothing";

  Json games = Json::array();
  // As many games as were wanted at first, though three are already played, so the count would go
  // below zero if it were not held there. Each has its own second, so none passes for a repeat.
  for (int game = 0; game < wanted; ++game) games.push_back({{"time", 1796001000 + game}, {"score", 1}});
  state = post("ann", {{"games", games}});
  EXPECT_EQ(state.at("tournament").at("games_left"), 0) << "calibrated, and no further";
  // 30 + 12 + 5 = 47 from the steps above, and one point for each of the new games. Games played
  // after calibration still add to the score.
  EXPECT_EQ(own(state).at("ts"), 47 + wanted);
  EXPECT_GT(state.at("tournament").at("scores").size(), 2) << "ranked among rivals";

  // A claimed award is the player's from then on, under a new sync mark.
  const std::string profile = UrlOf(servers, "Awards, user profile", "");
  // The headers are taken by value, so adding the player does not alter those of the caller. The
  // reply stays null for any code but 200, as with the 304 below.
  const auto held = [&](const char* player, HttpHeaders headers) {
    headers.Set("x-mirel-vuid", player);
    const HttpResponse answer = Get(profile, headers);
    std::shared_ptr<awards::UserAwardsResponseModel> reply;
    if (answer.Code == 200) {
      EXPECT_TRUE(awards::AwardsSystemSerializer::TryDeserialize(AsBytes(answer.Text()), reply));
    }
    return std::pair(answer.Code, reply);
  };
  const int64_t mark = held("ann", {}).second->timestamp;
  awards::UserClaimedAwardsModel claims;
  claims.awards.emplace();
  // 101 is in the sample catalogue and 999 is not, so one claim is to be taken and the other
  // refused.
  for (const uint32_t id : {101u, 999u}) {
    claims.awards->push_back(std::make_shared<awards::UserClaimedAwardModel>(
        awards::UserClaimedAwardModel{.id = id, .obtained_at = 1796000300}));
  }
  std::shared_ptr<awards::UserClaimedAwardsModel> accepted;
  ASSERT_TRUE(awards::AwardsSystemSerializer::TryDeserialize(
      AsBytes(Post(profile, AsText(awards::AwardsSystemSerializer::Serialize(claims)), as("ann")).Text()),
      accepted));
  ASSERT_EQ(accepted->Awards().size(), 1) << "an award of no catalogue is not taken";
  EXPECT_EQ(accepted->Awards()[0]->id, 101);
  const auto [code, after] = held("ann", {});
  ASSERT_EQ(code, 200);
  ASSERT_FALSE(after->Awards().empty());
  EXPECT_EQ(after->Awards().back()->id, 101);
  // The claim carried only a number and a time. The type is the one the catalogue gives for award
  // 101.
  EXPECT_EQ(after->Awards().back()->type, "dc");
  EXPECT_EQ(after->Awards().back()->obtained_at, 1796000300);
  EXPECT_NE(after->timestamp, mark);
  HttpHeaders synced;
  synced.Set("x-mirel-from", std::to_string(after->timestamp));
  // A client that sends the newest mark already has everything, so it gets the code for "not
  // modified".
  EXPECT_EQ(held("ann", synced).first, 304);
  // The difference of one is ann's claim. The awards that both players began with are the same.
  EXPECT_EQ(held("bo", {}).second->Awards().size(), after->Awards().size() - 1);
}

// The clock is read from a reply header, since the game takes the tournament's time from there.
TEST_F(SampleServersTest, TheTournamentsClockRunsFromTheDayItIsGiven) {
  Write("tournaments/state.json", "{}");
  constexpr int64_t Noon = 1797336000;  // 2026-12-15 12:00 UTC.
  SampleServers servers(Folder().Path(), {.ClockStart = Noon});
  const auto time = [&] {
    const HttpResponse answer = Get(UrlOf(servers, "Tournaments", "/timestamp"));
    // Without the header the time reads as 0, so the test fails at the lower bound below instead
    // of throwing here.
    return std::stoll(answer.Headers.Find("X-Mirel-Time").value_or("0"));
  };
  const int64_t first = time();
  EXPECT_GE(first, Noon);
  // Five seconds allow for a slow start, as the clock has been running since the servers were
  // made.
  EXPECT_LE(first, Noon + 5);
  // Not strictly greater, because both requests may fall within the same second.
  EXPECT_GE(time(), first);
}

// Takes the port of the fixture's own server, which is still listening, so the conflict is
// certain. The second half checks the opposite case, a port that has just become free.
TEST_F(SampleServersTest, APortThatAnotherServerHoldsIsRefusedInWords) {
  const std::string held = _server.Url();
  const int port = std::stoi(held.substr(held.rfind(':') + 1));
  try {
    SampleServers servers(Folder().Path(), {.Port = port});
    ADD_FAILURE() << "Two servers listen on port " << port;
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr(fmt::format("port {} of 127.0.0.1", port)));
    EXPECT_THAT(error.what(), testing::HasSubstr("another program listens on it"));
  }

  // A port that a server has just let go, with its last connection still closing, is taken again at once.
  int freed = 0;
  {
    // The block ends this server's life before its port is asked for again. The request leaves a
    // connection behind, without which the port would be free in any case.
    LoopbackServer first;
    first.Serve("/a", {.Body = "first"});
    EXPECT_EQ(Get(first.Url("/a")).Text(), "first");
    freed = std::stoi(first.Url().substr(first.Url().rfind(':') + 1));
  }
  EXPECT_NO_THROW(LoopbackServer{freed});
}

// The month has a date but no "dc_path", so the file is valid JSON that fails only when its
// members are read. That is the later of the two points at which a file's name is added to an
// error.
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
