/*
 * Builds a chain of JSON assets for a test, in which the project context names the feature, the
 * feature names the controller and the controller names the settings. The folder is registered
 * only after the writes.
 */
#include "tests/game/live_ops_assets.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/base/files.h"

namespace plumbay {

void WriteLiveOpsAssets(const std::filesystem::path& folder, const std::string& serviceLink,
                        const std::string& banner) {
  const auto write = [&](const std::string& name, const nlohmann::json& content) {
    // A failed assertion returns from this lambda alone: the test is marked failed, yet the later
    // writes and AddFolder still run.
    ASSERT_FALSE(WriteFile(folder / (name + ".json"), AsBytes(content.dump(2)))) << name;
  };
  write("liveops/settings", {{"type", "LiveOpsSettings"},
                             {"configUrl", serviceLink + "/api/v1/event"},
                             {"cdnUrl", serviceLink + "/api/coord"}});
  write("liveops/controller", {{"components", {{"LiveOpsController", {{"settings", "liveops/settings"}}}}}});
  nlohmann::json feature = {{"type", "LiveOpsFeatureConfig"},
                            {"liveOpsWindowsManagerTemplate", "ui/window_canvas"},
                            {"liveOpsControllerTemplate", "liveops/controller"}};
  if (!banner.empty()) feature["liveOpsBanner"] = banner;
  write("liveops/feature", feature);
  // Edits a copy of the shipped context, so its other entries stay; malformed JSON throws.
  nlohmann::json context = nlohmann::json::parse(AsText(Assets::Shipped().ReadAssetFile("ProjectContext")),
                                                 nullptr, true, /*ignore_comments=*/true);
  context["components"]["PlumbayProjectContext"]["liveOpsFeatureConfig"] = "liveops/feature";
  write("ProjectContext", context);
  Assets::AddFolder(folder);
}

}  // namespace plumbay
