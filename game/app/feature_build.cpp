/*
 * Turns one JSON text of feature configurations into assets that switch the features on.
 * ParseFeatureConfigs checks the members and keeps them as texts; AddFeatureAssets writes those to
 * a folder, points a copy of the shipped project context at them and registers the folder with the
 * asset store. The creation steps are run separately, by RunAfterAbPhase, on the running project
 * context once the A/B phase is over.
 */
#include "game/app/feature_build.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "game/app/deeplinks/live_ops_deeplink_controller.h"
#include "game/app/deeplinks/tournaments_deeplink_controller.h"
#include "game/services/modes/app_state_sender.h"

namespace plumbay {
namespace {

constexpr const char* ContextTemplate = "ProjectContext";
constexpr const char* ServerSettingsField = "serverSettings";
constexpr const char* ServerLinksMember = "serverLinks";
constexpr const char* AssetsMember = "assets";
constexpr const char* UlvasUrlMember = "ulvasUrl";
constexpr const char* UlvasUrlField = "ulvasProdUrl";
constexpr const char* FeatureDeeplinksField = "featureDeeplinks";

struct FeatureField {
  const char* Member;  // Of the file.
  const char* Field;   // Of the project context.
  const char* Type;
  // A pointer to member lets a single loop reach the optional text of each feature.
  std::optional<std::string> FeatureConfigs::* Config;
};

// Parsing, the check for unknown members and the writing of assets all go through this table, so a
// row here covers a feature in all three.
constexpr FeatureField Features[] = {
    {"awards", "featureConfig", "AwardsFeatureConfig", &FeatureConfigs::Awards},
    {"dailyChallenge", "dcFeatureConfig", "DailyChallengeFeatureConfig", &FeatureConfigs::DailyChallenge},
    {"liveOps", "liveOpsFeatureConfig", "LiveOpsFeatureConfig", &FeatureConfigs::LiveOps},
    {"tournaments", "tournamentsFeatureConfig", "TournamentsFeatureConfig", &FeatureConfigs::Tournaments},
};

// The files of the feature assets' folder, with the texts written there, which the asset store then takes
// from memory rather than read each file again.
struct FeatureFolder {
  std::filesystem::path Folder;
  std::map<std::string, std::string> Texts;  // By the file's name in the folder.

  // A file that already holds the text is left alone, so that a full or read-only data folder still starts
  // with the configurations of an earlier run. Anything else in its place, a link, a pipe or a folder, is set
  // aside and gives way.
  void Write(const std::string& name, const Json& content) {
    const std::filesystem::path file = Folder / name;
    std::string text = content.dump(2);
    // Comes before the read, so that the comparison below does not follow a link or wait on a
    // pipe.
    SetAsideOddEntry(file, "[features]", "feature asset");
    if (ReadTextFile(file) != text) {
      if (const std::error_code error = ReplaceFile(file, AsBytes(text)))
        throw std::system_error(error, file.string());
    }
    // Recorded even when the file was already up to date, because the asset store takes its texts
    // from here.
    Texts[name] = std::move(text);
  }
};

// Reads the shipped copy, so that each run starts from the same content and does not add its links
// to those of an earlier run.
Json ReadShipped(const std::string& name) { return ParseJson(AsText(Assets::Shipped().ReadAssetFile(name))); }

// The shipped server settings with the extra links after their own.
std::string WriteServerSettings(const std::vector<std::string>& links, const std::string& shipped,
                                FeatureFolder& folder) {
  Json servers = ReadShipped(shipped);
  for (size_t i = 0; i < links.size(); ++i) {
    const std::string name = "features/server_link_" + std::to_string(i);
    folder.Write(name + ".json", ParseJson(links[i]));
    // The list holds asset names without the file ending: two links add features/server_link_0 and
    // features/server_link_1 after the shipped ones.
    servers["links"].push_back(name);
  }
  const std::string name = "features/server_settings";
  folder.Write(name + ".json", servers);
  return name;
}

}  // namespace

FeatureConfigs ParseFeatureConfigs(std::string_view json) {
  const Json file = ParseJson(json);
  if (!file.is_object()) throw JsonError("The feature configurations are not a JSON object");
  FeatureConfigs configs;
  for (const FeatureField& feature : Features) {
    const auto member = file.find(feature.Member);
    // A missing feature is no error: its text stays empty, and AddFeatureAssets then leaves the
    // shipped field as it is.
    if (member == file.end()) continue;
    if (!member->is_object()) throw JsonError(fmt::format("\"{}\" is not a JSON object", feature.Member));
    configs.*feature.Config = member->dump();
  }
  if (const auto links = file.find(ServerLinksMember); links != file.end()) {
    if (!links->is_array()) throw JsonError(fmt::format("\"{}\" is not an array", ServerLinksMember));
    for (const Json& link : *links) {
      if (!link.is_object() || !link.contains("type"))
        throw JsonError(fmt::format("An item of \"{}\" is not an object with a \"type\"", ServerLinksMember));
      configs.ServerLinks.push_back(link.dump());
    }
  }
  if (const auto url = file.find(UlvasUrlMember); url != file.end()) {
    if (!url->is_string()) throw JsonError(fmt::format("\"{}\" is not a text", UlvasUrlMember));
    configs.UlvasUrl = url->get<std::string>();
  }
  if (const auto assets = file.find(AssetsMember); assets != file.end()) {
    if (!assets->is_object()) throw JsonError(fmt::format("\"{}\" is not a JSON object", AssetsMember));
    for (const auto& [name, asset] : assets->items()) {
      // The name becomes a path below the data folder. One such as ../x would climb out of it, and
      // joining a path that starts with a slash would replace the folder altogether.
      if (name.empty() || name.starts_with('/') || !StaysInsideFolder(name))
        throw JsonError(fmt::format("The asset name \"{}\" leads out of the assets' folder", name));
      if (!asset.is_object()) throw JsonError(fmt::format("The asset \"{}\" is not a JSON object", name));
      configs.Assets.emplace_back(name, asset.dump());
    }
  }
  // A misspelt member, such as "award" for "awards", fails here instead of leaving its feature off
  // without a word.
  for (const auto& [name, value] : file.items()) {
    const bool known = name == ServerLinksMember || name == AssetsMember || name == UlvasUrlMember ||
                       std::ranges::any_of(Features, [&](const FeatureField& f) { return name == f.Member; });
    if (!known) throw JsonError(fmt::format("Unknown member \"{}\" of the feature configurations", name));
  }
  // The creation steps hand the tournaments the awards manager, which only the awards step makes.
  if (configs.Tournaments && !configs.Awards) {
    throw JsonError("\"tournaments\" needs \"awards\": the tournaments' prizes go to the awards manager");
  }
  return configs;
}

void AddFeatureAssets(const FeatureConfigs& configs, const std::filesystem::path& path) {
  FeatureFolder folder{.Folder = path};
  Json context = ReadShipped(ContextTemplate);
  // A reference into the context, so the fields set through it below are part of what is written
  // at the end.
  Json& fields = context["components"]["PlumbayProjectContext"];
  for (const FeatureField& feature : Features) {
    const std::optional<std::string>& config = configs.*feature.Config;
    if (!config) continue;
    // The type comes from the table, so the configuration itself need not name it.
    Json asset = {{"type", feature.Type}};
    MergeJsonObject(asset, ParseJson(*config));
    const std::string name = std::string("features/") + feature.Field;
    folder.Write(name + ".json", asset);
    // The context refers to the asset by name without the ending: dcFeatureConfig gets
    // features/dcFeatureConfig, stored as features/dcFeatureConfig.json.
    fields[feature.Field] = name;
  }
  if (!configs.ServerLinks.empty()) {
    // The field still names the shipped settings when they are read, and only then takes the name
    // of the extended ones.
    fields[ServerSettingsField] =
        WriteServerSettings(configs.ServerLinks, fields[ServerSettingsField].get<std::string>(), folder);
  }
  if (configs.UlvasUrl) fields[UlvasUrlField] = *configs.UlvasUrl;
  fields[FeatureDeeplinksField] = true;
  // Written after the features, so an extra asset with the same name as one of their files
  // replaces it. The context follows last, so an extra asset cannot take its place.
  for (const auto& [name, asset] : configs.Assets) folder.Write(name + ".json", ParseJson(asset));
  folder.Write(std::string(ContextTemplate) + ".json", context);
  // The texts are moved out, so nothing may be written through this folder object afterwards.
  Assets::AddFolder(path, std::move(folder.Texts));
}

const std::vector<CreationStep>& CreationSteps() {
  // As the project context declares them: the awards first, since the others take its manager.
  static const std::vector<CreationStep> steps{
      &PlumbayProjectContext::CreateAwards, &PlumbayProjectContext::CreateDailyChallenge,
      &PlumbayProjectContext::CreateTournaments, &PlumbayProjectContext::CreateLiveOps};
  return steps;
}

std::vector<std::shared_ptr<IDeeplinkController>> FeatureDeeplinkControllers() {
  // The order matters: live ops is offered a link first, and the tournaments see only what it
  // declines.
  return {std::make_shared<LiveopsDeeplinkController>(), std::make_shared<TournamentsDeeplinkController>()};
}

// The app state sender's presence in the project context is the sign that the phase has ended.
bool IsAbPhaseOver() { return static_cast<bool>(ProjectContext::TryGetInstance<IAppStateSender>()); }

// The steps wait for the first update after the A/B phase and run once, in the order given. The
// handler stays connected afterwards, but finds the list empty and returns at once.
Connection RunAfterAbPhase(std::vector<CreationStep> steps) {
  // Shared, so that copies of the handler would all empty the same list.
  auto pending = std::make_shared<std::vector<CreationStep>>(std::move(steps));
  return FrameLoop::On(Phase::Update).Connect([pending] {
    if (pending->empty() || !IsAbPhaseOver()) return;
    // Emptied before any step runs, so a step that throws does not make the next update run them
    // all again.
    const std::vector<CreationStep> due = std::exchange(*pending, {});
    const Ref<PlumbayProjectContext> context = Scene::FindComponent<PlumbayProjectContext>();
    // The sender was found through the project context, so a scene without that component is
    // treated as a programming error and not as a reason to wait longer.
    if (!context) throw std::logic_error("The A/B phase is over, but no project context is running");
    for (const CreationStep step : due) ((*context).*step)();
  });
}

}  // namespace plumbay
