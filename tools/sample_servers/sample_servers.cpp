/*
 * Reads a folder of hand-written JSON and built packs, turns it into the replies of the sample
 * services, and writes the configuration that leads the game to them. The constructor runs the
 * loaders in turn. Each converts its JSON to wire models or passes the text on as it stands, and
 * what players begin with gathers in a Start that is handed to SamplePlayers only when players are
 * kept. A missing file is passed over, while JSON that cannot be parsed or lacks a needed member
 * ends construction with an error. Afterwards TakeRequests reports the requests that came in,
 * using counters that remember how far each history has been read.
 */
#include "tools/sample_servers/sample_servers.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/json.h"
#include "modules/awards/wire_models.h"
#include "modules/core/checksums/crc.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;

// Keeps a missing file apart from an unreadable one: the first gives nullopt, which the loaders
// take as "nothing to serve", and the second throws with the file's name.
std::optional<Bytes> ReadIfThere(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  std::optional<Bytes> content = ReadFile(file);
  if (!content) throw std::runtime_error("Cannot read " + file.string());
  return content;
}

// Returns nullopt only for a missing file. Text that does not parse throws instead, so a typing
// error in the sample content stops the start rather than passing for a missing file.
std::optional<Json> ReadJsonIfThere(const fs::path& file) {
  const auto content = ReadIfThere(file);
  if (!content) return std::nullopt;
  try {
    return ParseJson(AsText(*content));
  } catch (const JsonError& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

// Reads a file's JSON with `read`, naming the file in what goes wrong.
template <class Read>
auto ReadFrom(const fs::path& file, const Json& json, Read read) {
  // Json's at() and get() throw exceptions that tell the member or type but not the file, and they
  // do not derive from std::runtime_error. Wrapping them here keeps the constructor's promise of a
  // runtime_error with the file's name.
  try {
    return read(json);
  } catch (const Json::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

// Only an absent member gives nullopt. A member that is present with the wrong type, null included
// where a list or map is wanted, makes get() throw, so a mistake is not taken for an omission.
template <class T>
std::optional<T> Optional(const Json& json, const char* member) {
  const auto found = json.find(member);
  return found == json.end() ? std::nullopt : std::optional<T>(found->get<T>());
}

// The awards servers speak in containers; a person writes their content as JSON with the containers' names.
awards::AwardsCatalogResponseModel CatalogueOf(const Json& json, const std::string& cdn) {
  awards::AwardsCatalogResponseModel catalogue;
  // The folder's author may name other content addresses. Without a "cdn" member the catalogue
  // points to the address passed in, as a list of one.
  catalogue.cdn = Optional<std::vector<std::string>>(json, "cdn").value_or(std::vector{cdn});
  // The list is optional in the model, so it has to exist before the push_back below. It also
  // means that an empty "content" gives an empty list and not an unset one.
  catalogue.content.emplace();
  for (const Json& entry : json.at("content")) {
    auto meta = std::make_shared<awards::AwardsCatalogAwardMetaModel>();
    const Json& fields = entry.at("meta");
    meta->award_id = fields.at("award_id").get<uint32_t>();
    // Members read with value() or Optional may be left out, while those read with at() are
    // required and throw when absent. A new field should be put on one side or the other
    // deliberately.
    meta->set_id = fields.value("set_id", 0u);
    meta->weight = fields.value<int16_t>("weight", 0);
    meta->type = fields.at("type").get<std::string>();
    // Takes plain strings only, so InLanguage must have run first. A text that is still an object
    // of languages would throw here.
    meta->localization = Optional<std::map<std::string, std::string>>(fields, "localization");
    meta->uiParams = Optional<std::map<std::string, std::string>>(fields, "uiParams");
    auto award = std::make_shared<awards::AwardsCatalogResponseAwardModel>();
    award->res = entry.at("res").get<std::string>();
    award->crc = Optional<std::vector<uint32_t>>(entry, "crc");
    award->meta = std::move(meta);
    catalogue.content->push_back(std::move(award));
  }
  return catalogue;
}

// A text of an award may be one for every language, or an object of texts by the game's language file codes,
// of which "en" answers any other language.
constexpr const char* DefaultLanguage = "en";

// Gathers every language that some text of the catalogue has, each once thanks to the set. Texts
// that are plain strings add none, so a catalogue without translations gives an empty set.
std::set<std::string> LanguagesOf(const Json& catalogue) {
  std::set<std::string> languages;
  for (const Json& entry : catalogue.at("content")) {
    const auto texts = entry.at("meta").find("localization");
    if (texts == entry.at("meta").end()) continue;
    for (const Json& text : *texts) {
      if (text.is_object())
        for (const auto& [language, _] : text.items()) languages.insert(language);
    }
  }
  return languages;
}

// Replaces each object of texts by a single string, leaving plain strings alone. For "de", {"en":
// "Spring medal", "de": "Frühlingsmedaille"} becomes "Frühlingsmedaille", and for "fr" it becomes
// "Spring medal". The catalogue is taken by value because LoadAwards calls this once per language
// and needs all the texts again each time.
Json InLanguage(Json catalogue, const std::string& language) {
  for (Json& entry : catalogue.at("content")) {
    const auto texts = entry.at("meta").find("localization");
    if (texts == entry.at("meta").end()) continue;
    for (Json& text : *texts) {
      if (!text.is_object()) continue;
      const auto found = text.find(language);
      // The chosen text lies inside the object it replaces. Json's assignment takes its argument
      // by value, so the copy is made before the old object goes. If neither the language nor "en"
      // is there, at() throws.
      text = found != text.end() ? *found : text.at(DefaultLanguage);
    }
  }
  return catalogue;
}

// Builds the reply of awards already held. LoadAwards uses the result twice, once serialized as
// the fixed reply and once as the starting awards of kept players, so both begin alike.
awards::UserAwardsResponseModel UserAwardsOf(const Json& json) {
  awards::UserAwardsResponseModel reply;
  reply.awards.emplace();
  for (const Json& entry : json.at("awards")) {
    reply.awards->push_back(std::make_shared<awards::UserAwardsResponseAwardModel>(
        awards::UserAwardsResponseAwardModel{.id = entry.at("id").get<uint32_t>(),
                                             .type = entry.at("type").get<std::string>(),
                                             .obtained_at = entry.at("obtained_at").get<uint64_t>()}));
  }
  // A file without a timestamp starts from 0. LoadAwards passes this number on as the starting
  // mark of the kept players.
  reply.timestamp = json.value<int64_t>("timestamp", 0);
  return reply;
}

// Pairs each award's number with its legacy identifier, which is a string. Both are required in
// each entry.
awards::AwardsMigrationResponseModel MigrationOf(const Json& json) {
  awards::AwardsMigrationResponseModel reply;
  reply.awards.emplace();
  for (const Json& entry : json.at("awards")) {
    reply.awards->push_back(
        std::make_shared<awards::AwardsMigrationResponseAwardModel>(awards::AwardsMigrationResponseAwardModel{
            .award_id = entry.at("award_id").get<uint32_t>(),
            .legacy_award_id = entry.at("legacy_award_id").get<std::string>()}));
  }
  return reply;
}

// An award's two pictures are one-sprite bundles below its folder: here both are the built pack that
// `pictures` names for the award's kind.
void ServeAwardPictures(CdnService& cdn, const Json& catalogue, const Json& pictures, const fs::path& packs) {
  for (const Json& entry : catalogue.at("content")) {
    // The lookup goes by the award's type, so awards of one type share a picture. A type that
    // pictures.json does not name is skipped and gets no picture paths.
    const auto pack = pictures.find(entry.at("meta").at("type").get<std::string>());
    if (pack == pictures.end()) continue;
    const fs::path file = packs / (pack->get<std::string>() + ".zip");
    const std::optional<Bytes> bundle = ReadIfThere(file);
    // A missing pack is an error here, unlike a missing content file, because pictures.json asked
    // for it by name.
    if (!bundle) throw std::runtime_error("No built pack " + file.string());
    for (const char* picture : {"thumbnail", "full_screen"})
      cdn.Put(fmt::format("/{}/{}", entry.at("res").get<std::string>(), picture), *bundle);
  }
}

// A request that carries game results says how many, so that a level's score is seen going out.
std::string ResultsIn(const ServedRequest& request) {
  // With exceptions off, a body that is not JSON gives a discarded value, which is not an object.
  // Empty bodies and the awards' own wire format therefore yield no suffix instead of an exception
  // while requests are being reported.
  const Json body = Json::parse(request.Body, nullptr, /*allow_exceptions=*/false);
  if (!body.is_object()) return "";
  const auto games = body.find("games");
  if (games == body.end() || !games->is_array() || games->empty()) return "";
  // One game gives ", with the result of 1 game" and two give ", with the result of 2 games". The
  // leading comma lets the caller append it directly to the target.
  return fmt::format(", with the result of {} game{}", games->size(), games->size() == 1 ? "" : "s");
}

// Changes with the content, so that a client that holds this version is told nothing changed.
std::string TagOf(ByteSpan content) { return fmt::format("sample-{:08x}", CrcCalculator::GetCrc(content)); }

// Any salt of the 14 characters that the game takes will do where the requests are not checked.
constexpr const char* UncheckedSalt = "unchecked-salt";

}  // namespace

// Sets up fixed replies first and replaces those that depend on the player only at the end, when
// KeepsPlayers is set. LoadAwards and LoadTournaments must both have run before the players are
// made, since they fill the Start that is moved into them.
SampleServers::SampleServers(const fs::path& content, const SampleSettings& settings)
    : _server(settings.Port) {
  // A wrong content path would otherwise look like a folder in which every file is missing, and
  // the servers would start with nothing to say.
  if (!fs::is_directory(content)) throw std::runtime_error("No folder " + content.string());
  if (fs::is_directory(content / "cdn")) _cdn.PutFolder(content / "cdn");
  // Packs are offered in two ways: as files below "/packs" of the content server, and one by one
  // through the asset service.
  if (!settings.Packs.empty() && fs::is_directory(settings.Packs)) {
    _cdn.PutFolder(settings.Packs, "/packs");
    PublishPacks(settings.Packs);
  }
  Start start;
  LoadAwards(content / "awards", settings.Packs, start);
  LoadDailyChallenge(content / "daily_challenge");
  if (settings.Month) _dailyChallenge.SetServerMonth(settings.Month->first, settings.Month->second);
  LoadLiveOps(content / "live_ops");
  LoadTournaments(content / "tournaments", settings, start);
  // Without kept players the replies set by the loaders stay in place, and what was gathered in
  // the Start is dropped.
  if (!settings.KeepsPlayers) return;
  _players = std::make_unique<SamplePlayers>(std::move(start.Tournament), std::move(start.Awards), start.Mark,
                                             std::move(start.Catalogue));
  // Without a state file there is no tournament to keep for anyone, so no responder is set and the
  // request stays unanswered as the header describes.
  if (fs::exists(content / "tournaments" / "state.json")) {
    // The lambda holds a plain pointer, which is valid as long as _players is neither reset nor
    // reassigned while the services can still answer.
    _tournaments.SetResponder([players = _players.get()](const ServedRequest& request) {
      return players->AnswerTournament(request);
    });
  }
  _awards.SetProfileAnswer(
      [players = _players.get()](const ServedRequest& request) { return players->AnswerProfile(request); });
}

// Loads the catalogue, the held awards and the migration table independently, so that any of the
// three files may be absent. The first two also fill the Start with the types of the catalogue's
// awards, the awards a player begins with and their mark.
void SampleServers::LoadAwards(const fs::path& folder, const fs::path& packs, Start& start) {
  using awards::AwardsSystemSerializer;
  if (const fs::path file = folder / "catalogue.json"; const auto json = ReadJsonIfThere(file)) {
    // The game asks in its language, and is answered in it.
    const auto serve = [&](const std::string& language, const std::string& servedAs) {
      // The address gets a closing slash because clients join an award's "res" to it directly: the
      // link, "/", "r/4" and "/thumbnail" make one picture's address. ServeAwardPictures puts the
      // picture at the matching path "/r/4/thumbnail".
      Bytes catalogue = AwardsSystemSerializer::Serialize(ReadFrom(file, *json, [&](const Json& j) {
        return CatalogueOf(InLanguage(j, language), _cdn.Link() + "/");
      }));
      // The tag is taken in a statement of its own because the next line moves the catalogue away,
      // and the order in which a call's arguments are evaluated is not fixed. It covers the
      // serialized bytes, so two languages with different texts get different tags.
      const std::string tag = TagOf(catalogue);
      _awards.SetCatalogue(std::move(catalogue), tag, servedAs);
    };
    // The catalogue under the empty name is the one for requests whose language has none of its
    // own. Serving it first also checks every entry, since CatalogueOf reads the members that the
    // loop below takes without naming the file.
    serve(DefaultLanguage, "");
    for (const Json& entry : json->at("content"))
      start.Catalogue.emplace(entry.at("meta").at("award_id").get<uint32_t>(),
                              entry.at("meta").at("type").get<std::string>());
    // When some text is an object with "en", that language is served again under its own name,
    // beside the catalogue for any other language.
    for (const std::string& language : ReadFrom(file, *json, LanguagesOf)) serve(language, language);
    const auto pictures = ReadJsonIfThere(folder / "pictures.json");
    if (pictures && !packs.empty()) ServeAwardPictures(_cdn, *json, *pictures, packs);
  }
  if (const fs::path file = folder / "user_awards.json"; const auto json = ReadJsonIfThere(file)) {
    const awards::UserAwardsResponseModel held = ReadFrom(file, *json, UserAwardsOf);
    _awards.SetUserAwards(AwardsSystemSerializer::Serialize(held), {});
    // The list can be dereferenced unchecked because UserAwardsOf creates it even when the file
    // names no award.
    for (const auto& award : *held.awards)
      start.Awards.push_back({award->id, award->type, award->obtained_at});
    start.Mark = held.timestamp;
  }
  if (const fs::path file = folder / "migration.json"; const auto json = ReadJsonIfThere(file))
    _awards.SetMigration(AwardsSystemSerializer::Serialize(ReadFrom(file, *json, MigrationOf)));
}

// The content address is set before the months are looked for, so the service can tell clients
// where content lies even when there is no months.json.
void SampleServers::LoadDailyChallenge(const fs::path& folder) {
  _dailyChallenge.SetCdns({_cdn.Link()}, "sample-cdn");
  const fs::path file = folder / "months.json";
  const auto months = ReadJsonIfThere(file);
  if (!months) return;
  std::vector<MonthPack> packs = ReadFrom(file, *months, [](const Json& json) {
    std::vector<MonthPack> read;
    for (const Json& month : json) {
      read.push_back({month.at("date").get<std::string>(), month.at("dc_path").get<std::string>(),
                      month.at("updated_at").get<std::string>(), month.at("award_id").get<uint32_t>()});
    }
    return read;
  });
  // The tag comes from the parsed JSON written out again, so a change of spacing or line breaks in
  // the file leaves it as it was. The dumped string is a temporary that lasts until the end of
  // this statement, which is long enough for the view that TagOf reads.
  _dailyChallenge.SetMonths(std::move(packs), TagOf(AsBytes(std::string_view(months->dump()))));
}

void SampleServers::LoadLiveOps(const fs::path& folder) {
  _liveOps.SetCdns({_cdn.Link()}, "sample-cdn");
  // The text is neither parsed nor checked here. It goes out as it stands in the file, spacing
  // included, and its tag changes with any byte.
  if (const auto config = ReadIfThere(folder / "config.json")) {
    _liveOps.SetConfig(std::string(AsText(*config)), TagOf(*config));
  }
}

// Leaves the tournament's state in the Start as text, from which both the fixed reply and the kept
// players begin. An empty string there means that there is no state.
void SampleServers::LoadTournaments(const fs::path& folder, const SampleSettings& settings, Start& start) {
  if (!settings.TournamentSalt.empty()) _tournaments.RequireSignature(settings.TournamentSalt);
  if (settings.ClockStart) _tournaments.StartClockAt(*settings.ClockStart);
  const fs::path file = folder / "state.json";
  // Only the calibrated form needs the JSON itself. Otherwise the file's text is kept untouched,
  // so clients receive exactly what was written.
  if (!settings.Calibrated) {
    if (const auto state = ReadIfThere(file)) start.Tournament = std::string(AsText(*state));
  } else if (const auto state = ReadJsonIfThere(file)) {
    start.Tournament = ReadFrom(file, *state, [](const Json& json) {
      Json calibrated = json;
      // at() demands that the members exist, so a state whose tournament is null or has no
      // "games_left" throws, and ReadFrom adds the file's name. Indexing with [] would create the
      // missing member instead.
      calibrated.at("tournament").at("games_left") = 0;
      return calibrated.dump();
    });
  }
  if (!start.Tournament.empty()) _tournaments.SetResponse(start.Tournament);
}

// Publishes each pack under its file name without the extension, so "window.zip" becomes the
// resource "window".
void SampleServers::PublishPacks(const fs::path& packs) {
  for (const fs::directory_entry& entry : fs::directory_iterator(packs)) {
    if (entry.path().extension() != ".zip") continue;
    const auto content = ReadIfThere(entry.path());
    const std::string id = entry.path().stem().string();
    _assets.Publish(id, std::string(AsText(*content)), TagOf(*content));
    // TakeRequests asks the asset server path by path and sees only the paths listed here. Without
    // this entry, downloads of the pack would be missing from the report.
    _assetPaths.emplace("/cdn/" + id, 0);
  }
}

// Writes the features' settings as one JSON document. Features refer to settings by asset name,
// and those made here are defined under "assets" in the same document, so a name must be spelled
// alike in both places.
std::string SampleServers::FeatureConfigs(const std::string& tournamentSalt) const {
  // With the counts of awards not yet seen, which the way to the awards and the awards' tabs show.
  const Json awards = {
      {"awardsManagerSettings",
       {{"servers", {{"upServerUrl", _awards.ProfileLink()}, {"awardsServerUrl", _awards.AwardsLink()}}},
        {"showNewAwardsBadges", true}}}};
  // As the game's own configuration of the daily challenge, with these servers in its settings.
  const Json dailyChallenge = {
      {"dailySettings", "features/sample_dc_settings"},
      {"dailySoundSettings", "settings/daily_challenge_sounds"},
      {"dailyProgressBarScriptableSettings", "settings/daily_challenge_progress_bar"},
      {"dailyChallengeWindowsManagerTemplate", "dailychallenge/windows"},
      {"tabBarTemplate", "ui/tab_bar"},
      {"gameSceneScreens", "dailychallenge/game_scene_catalogue"},
      {"dcBannerTemplate", "dailychallenge/banner"}};
  const Json dailySettings = {{"type", "DailyChallengeSettings"},
                              {"releaseUrl", _dailyChallenge.Link()},
                              {"monthBeforeInstallDate", 3},
                              {"tutorialPages", "dailychallenge/tutorial_pages"}};
  // The event screens open on the game's own window canvas, measured in the device's points.
  const Json liveOps = {{"liveOpsWindowsManagerTemplate", "ui/window_canvas"},
                        {"liveOpsControllerTemplate", "features/sample_liveops_controller"},
                        {"liveOpsBanner", "ui/live_ops_banner"}};
  const Json liveOpsSettings = {{"type", "LiveOpsSettings"},
                                {"configUrl", _liveOps.Link() + std::string(LiveOpsService::ConfigPath)},
                                {"cdnUrl", _liveOps.Link() + std::string(LiveOpsService::CoordPath)}};
  // Second step of a chain of names: the live-ops feature names this controller, and the
  // controller names the settings that hold the addresses.
  const Json liveOpsController = {
      {"components", {{"LiveOpsController", {{"settings", "features/sample_liveops_settings"}}}}}};
  // The salt goes out even when the server checks nothing, with the placeholder in place of an
  // empty one.
  const Json tournamentsLink = {
      {"type", "TournamentsServerLink"},
      {"productionLink", _tournaments.Link()},
      {"salt", tournamentSalt.empty() ? std::string(UncheckedSalt) : tournamentSalt}};
  return Json{{"awards", awards},
              {"dailyChallenge", dailyChallenge},
              {"liveOps", liveOps},
              {"tournaments",
               {{"settings", "settings/tournaments"},
                {"bannerTemplate", "ui/tournaments_banner"},
                {"widgetProvider", "settings/tournaments_widget"}}},
              {"serverLinks", {tournamentsLink}},
              {"ulvasUrl", _assets.Link()},
              {"assets",
               {{"features/sample_dc_settings", dailySettings},
                {"features/sample_liveops_settings", liveOpsSettings},
                {"features/sample_liveops_controller", liveOpsController}}}}
      .dump(2);
}

std::vector<SampleServers::Address> SampleServers::Addresses() const {
  return {{"Awards, user profile", _awards.ProfileLink()},
          {"Awards, catalogue", _awards.AwardsLink()},
          {"Daily challenge", _dailyChallenge.Link()},
          {"Live ops", _liveOps.Link()},
          {"Tournaments", _tournaments.Link()},
          {"Content", _cdn.Link()},
          {"Assets", _assets.Link()}};
}

// Reports what has arrived since the last call and moves the counters on. With 3 requests reported
// and 5 in the history, the entries at 3 and 4 are written and the counter becomes 5.
std::vector<std::string> SampleServers::TakeRequests() {
  // A service's position here is its index in _reported, which has five places. A service added
  // here needs a place there too, and its order must not change while the servers run.
  const std::pair<const char*, const ScriptedService*> services[] = {{"awards", &_awards},
                                                                     {"daily challenge", &_dailyChallenge},
                                                                     {"live ops", &_liveOps},
                                                                     {"tournaments", &_tournaments},
                                                                     {"content", &_cdn}};
  std::vector<std::string> lines;
  for (size_t at = 0; at < std::size(services); ++at) {
    // The history is taken once per service and the counter is set from that same list, so a
    // request that arrives during the loop is left for the next call.
    const std::vector<ReceivedRequest> history = services[at].second->History();
    for (size_t next = _reported[at]; next < history.size(); ++next) {
      lines.push_back(fmt::format("{}: {} {}{}", services[at].first, history[next].Request.Method,
                                  history[next].Request.Target, ResultsIn(history[next].Request)));
    }
    _reported[at] = history.size();
  }
  // The asset server is read by path, so its lines come last and are grouped by path in the map's
  // order, not by time of arrival.
  for (auto& [path, reported] : _assetPaths) {
    const std::vector<ServedRequest> history = _assetServer.Requests(path);
    for (size_t next = reported; next < history.size(); ++next)
      lines.push_back(fmt::format("assets: {} {}", history[next].Method, history[next].Target));
    reported = history.size();
  }
  return lines;
}

}  // namespace plumbay
