/*
 * Answers questions about the settings by forwarding them to the package reader, taking the player
 * mode from the features controller and looking at the feature's level before the package's.
 * Initialize must come before any call that needs the mode, or that call throws. Looking up a
 * level also decides whose colours GetCurrentColors returns, so the lookup has to come first.
 */
#include "game/data/settings/settings_wrapper.h"

#include <stdexcept>

#include "game/data/settings/features_controller.h"
#include "game/data/settings/zor_controller.h"

namespace plumbay {
namespace {

// Names the missing part in the exception, and lets callers dereference the result at once.
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> value, const std::string& what) {
  if (!value) throw std::logic_error("The settings have no " + what);
  return value;
}

}  // namespace

void SettingsWrapper::Initialize(std::shared_ptr<const FeaturesController> featuresController) {
  _featuresController = std::move(featuresController);
}

std::shared_ptr<const GameSettings> SettingsWrapper::GameSettings() const {
  return _zorController->GameSettings();
}

std::shared_ptr<const LevelSequence> SettingsWrapper::LevelSequence() const {
  return _zorController->LevelSequence();
}

std::shared_ptr<const LevelConfig> SettingsWrapper::GetLevelConfigById(const std::string& levelId) const {
  // Updated on every lookup, so asking for any other id moves the current colours back to the
  // package's last read level.
  _featureLevelIsCurrent = _featureLevel && _featureLevel->LevelId == levelId;
  if (_featureLevelIsCurrent) return _featureLevel;
  return _zorController->GetLevelById(levelId);
}

int SettingsWrapper::GetBotLevelByScoresDiff(int scoresDiff) const {
  return _zorController->BotSettings().GetDifficultyLevel(scoresDiff).GetBotLevelByWeights();
}

PlayerModeType SettingsWrapper::PlayerMode() const {
  return Required(_featuresController, "features")->PlayerModeType();
}

bool SettingsWrapper::IsSmartStacksEnabled() const {
  return Required(_featuresController, "features")->IsSmartStacksEnabled();
}

SegmentSettings SettingsWrapper::GetSegmentSettingsByScores(int scores, PlayerType playerType) const {
  return Required(GameSettings(), "segments")->GetSegment(scores, playerType, PlayerMode());
}

SmartStackSegmentSettings SettingsWrapper::GetSmartStackSegmentSettingsByLevelId(
    const std::string& levelId) const {
  // This lookup, too, changes which level counts as current.
  const auto level = Required(GetLevelConfigById(levelId), "level " + levelId);
  return SmartStackSegmentSettings::ForTarget(level->GetTarget(PlayerMode()));
}

LevelColors SettingsWrapper::GetCurrentColors() const {
  const auto current = _featureLevelIsCurrent ? _featureLevel : _zorController->LevelConfig();
  return Required(current, "current level")->GetColors();
}

}  // namespace plumbay
