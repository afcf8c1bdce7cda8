/*
 * Launches the game, with the feature modules added when a features file is named. That file is
 * read and parsed before anything is launched, so a bad one refuses the start with StartError. The
 * assets are written before LaunchGame and the creation steps are handed over after it, held by
 * the Connection that the caller keeps.
 */
#include "desktop/game_start.h"

#include <fmt/format.h>

#include "desktop/json_fault.h"
#include "desktop/start_error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/app/feature_build.h"
#include "game/app/launch.h"

namespace plumbay {
namespace {

constexpr const char* FeatureAssetsFolder = "feature_assets";

FeatureConfigs ReadFeatures(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadTextFile(file);
  if (!text) throw StartError(fmt::format("The features file {} cannot be read.", file.string()));
  try {
    return ParseFeatureConfigs(*text);
  } catch (const JsonError& error) {
    throw StartError(fmt::format("The features file {} is not as the README describes: {}.", file.string(),
                                 DescribeJsonFault(*text).value_or(error.what())));
  }
}

}  // namespace

Connection StartGame(const Options& options) {
  if (options.FeaturesFile.empty()) {
    LaunchGame();
    // No creation steps wait here, so the connection is empty.
    return {};
  }
  const FeatureConfigs features = ReadFeatures(options.FeaturesFile);
  try {
    // Only a std::system_error falls back to the game without features; another exception leaves
    // before LaunchGame.
    AddFeatureAssets(features, options.DataFolder / FeatureAssetsFolder);
  } catch (const std::system_error& error) {
    // A full or damaged data folder must not keep the game from starting, as it does not as shipped.
    Log::Warning(
        fmt::format("The feature configurations cannot be written, so the game starts without its "
                    "feature modules: {}.",
                    error.what()));
    LaunchGame();
    return {};
  }
  LaunchGame();
  return RunAfterAbPhase(CreationSteps());
}

}  // namespace plumbay
