#include "tests/feature_host/feature_host.h"

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/scene/scene_object.h"
#include "game/app/launch.h"
#include "game/services/modes/app_state_sender.h"
#include "tests/module_servers/awards_service.h"

namespace plumbay {
namespace {

constexpr const char* ContextTemplate = "ProjectContext";
constexpr const char* OwnAssets = "feature_assets";
constexpr const char* ServerSettingsField = "serverSettings";

struct FeatureField {
  const char* Field;
  const char* Type;
  const std::optional<std::string> FeatureConfigs::* Config;
};

constexpr FeatureField Features[] = {
    {"featureConfig", "AwardsFeatureConfig", &FeatureConfigs::Awards},
    {"dcFeatureConfig", "DailyChallengeFeatureConfig", &FeatureConfigs::DailyChallenge},
    {"liveOpsFeatureConfig", "LiveOpsFeatureConfig", &FeatureConfigs::LiveOps},
    {"tournamentsFeatureConfig", "TournamentsFeatureConfig", &FeatureConfigs::Tournaments},
};

void Write(const std::filesystem::path& file, const Json& content) {
  ASSERT_FALSE(WriteFile(file, AsBytes(content.dump(2)))) << file;
}

}  // namespace

std::string FeatureHost::AwardsConfig(const AwardsService& service, const std::string& settings) {
  Json values = ParseJson(settings);
  values["servers"] = {{"upServerUrl", service.ProfileLink()}, {"awardsServerUrl", service.AwardsLink()}};
  return Json{{"awardsManagerSettings", values}}.dump();
}

void FeatureHost::Launch(const FeatureConfigs& configs, const std::vector<CreationStep>& steps) {
  if (std::exchange(_launched, true)) Restart();
  WriteAssets(configs);
  Assets::AddFolder(Folder() / OwnAssets);
  // As shipped: the prompt would ask a server for its texts.
  Native().SetConfig(R"({"rate_us_enabled": 0})");
  LaunchGame();
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(ProjectContext::TryGetInstance<IAppStateSender>()); }))
      << "The launch did not reach the end of the A/B phase";
  for (const CreationStep step : steps) (Context().*step)();
}

PlumbayProjectContext& FeatureHost::Context() const {
  const Ref<PlumbayProjectContext> context = Scene::FindComponent<PlumbayProjectContext>();
  if (!context) throw std::logic_error("no project context is running");
  return *context;
}

void FeatureHost::WriteAssets(const FeatureConfigs& configs) const {
  const std::filesystem::path folder = Folder() / OwnAssets;
  // The splash's scene stays empty, so nothing beyond the launch runs.
  Write(folder / "scenes/Bootstrap.json", Json{{"children", Json::array()}});
  Json context = ParseJson(AsText(Assets::Shipped().ReadAssetFile(ContextTemplate)));
  Json& fields = context["components"]["PlumbayProjectContext"];
  for (const FeatureField& feature : Features) {
    const std::optional<std::string>& config = configs.*feature.Config;
    if (!config) continue;
    Json asset = {{"type", feature.Type}};
    MergeJsonObject(asset, ParseJson(*config));
    const std::string name = std::string("features/") + feature.Field;
    Write(folder / (name + ".json"), asset);
    fields[feature.Field] = name;
  }
  if (!configs.ServerLinks.empty()) {
    const std::string shipped = fields[ServerSettingsField].get<std::string>();
    Json servers = ParseJson(AsText(Assets::Shipped().ReadAssetFile(shipped)));
    for (size_t i = 0; i < configs.ServerLinks.size(); ++i) {
      const std::string name = "features/server_link_" + std::to_string(i);
      Write(folder / (name + ".json"), ParseJson(configs.ServerLinks[i]));
      servers["links"].push_back(name);
    }
    Write(folder / "features/server_settings.json", servers);
    fields[ServerSettingsField] = "features/server_settings";
  }
  Write(folder / (std::string(ContextTemplate) + ".json"), context);
}

}  // namespace plumbay
