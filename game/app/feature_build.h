// A build that plugs the feature modules in, for developers, testers and the tests; the shipped launch never
// does. The configurations become assets of a folder put in front of the shipped ones: a project-context
// template that names them, so that the launch fills the context's fields as it would from shipped assets.
// Once the A/B phase is over, the creation steps run in the order that the project context's header gives.
// The deep-link handler of such a run offers links to the features' controllers.
//
// A file of them, as `ParseFeatureConfigs` reads it; every member may be left out, but the tournaments need
// the awards:
//
//   {"awards": {"awardsManagerSettings": {...}}, "dailyChallenge": {"dailySettings": "features/dc"},
//    "liveOps": {}, "tournaments": {},
//    "serverLinks": [{"type": "TournamentsServerLink", "productionLink": "http://127.0.0.1:8470/tn", ...}],
//    "ulvasUrl": "http://127.0.0.1:8471/api/v2/",
//    "assets": {"features/dc": {"type": "DailyChallengeSettings", "releaseUrl": "http://127.0.0.1:8470/dc"}}}
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "game/app/deeplinks/deeplink_handler.h"
#include "game/app/plumbay_project_context.h"

namespace plumbay {

// The fields of each feature's configuration as a JSON object; a feature left empty has none.
struct FeatureConfigs {
  std::optional<std::string> Awards;
  std::optional<std::string> DailyChallenge;
  std::optional<std::string> LiveOps;
  std::optional<std::string> Tournaments;
  // Server link assets as JSON objects, listed after the shipped ones.
  std::vector<std::string> ServerLinks;
  // The asset service's address, in place of the shipped one.
  std::optional<std::string> UlvasUrl;
  // Further assets that the configurations name, such as a feature's settings with its server: name and JSON.
  std::vector<std::pair<std::string, std::string>> Assets;
};

// Throws JsonError naming the member that is not as above.
FeatureConfigs ParseFeatureConfigs(std::string_view json);

// Writes the template and the configurations into `folder` and puts it in front of the shipped assets for the
// rest of the run. Throws std::system_error naming a file that cannot be written.
void AddFeatureAssets(const FeatureConfigs& configs, const std::filesystem::path& folder);

using CreationStep = void (PlumbayProjectContext::*)();

// Every feature's step, in the order in which they must run.
const std::vector<CreationStep>& CreationSteps();

// Every feature's deep-link controller, in the order in which a link is offered to them. Each refuses a link
// while its feature is not plugged in.
std::vector<std::shared_ptr<IDeeplinkController>> FeatureDeeplinkControllers();

// Whether the running launch has passed the end of the A/B phase.
bool IsAbPhaseOver();

// Runs the steps on the running project context at the first frame that finds the A/B phase over, once.
Connection RunAfterAbPhase(std::vector<CreationStep> steps);

}  // namespace plumbay
