#include "tests/feature_host/feature_host.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/scene/scene_object.h"
#include "game/app/launch.h"
#include "tests/module_servers/awards_service.h"

namespace plumbay {

std::string FeatureHost::AwardsConfig(const AwardsService& service, const std::string& settings) {
  Json values = ParseJson(settings);
  values["servers"] = {{"upServerUrl", service.ProfileLink()}, {"awardsServerUrl", service.AwardsLink()}};
  return Json{{"awardsManagerSettings", values}}.dump();
}

void FeatureHost::Launch(const FeatureConfigs& configs, const std::vector<CreationStep>& steps) {
  if (std::exchange(_launched, true)) Restart();
  const std::filesystem::path folder = Folder() / "feature_assets";
  // The splash's scene stays empty, so nothing beyond the launch runs.
  ASSERT_FALSE(WriteFile(folder / "scenes/Bootstrap.json", AsBytes(R"({"children": []})")));
  AddFeatureAssets(configs, folder);
  // As shipped: the prompt would ask a server for its texts.
  Native().SetConfig(R"({"rate_us_enabled": 0})");
  LaunchGame();
  const Connection creation = RunAfterAbPhase(steps);
  // The A/B answer arrives with the frame's input, so the frame that ends the phase runs the steps too.
  ASSERT_TRUE(RunUntil(IsAbPhaseOver)) << "The launch did not reach the end of the A/B phase";
}

PlumbayProjectContext& FeatureHost::Context() const {
  const Ref<PlumbayProjectContext> context = Scene::FindComponent<PlumbayProjectContext>();
  if (!context) throw std::logic_error("no project context is running");
  return *context;
}

}  // namespace plumbay
