// The puzzle's one entry to the settings package, as seen in the configured player mode.
#pragma once

#include <memory>
#include <string>

#include "game/rules/hands/generator_settings.h"

namespace plumbay {

class FeaturesController;
class ZorController;

class SettingsWrapper : public IGeneratorSettings {
 public:
  explicit SettingsWrapper(std::shared_ptr<ZorController> zorController)
      : _zorController(std::move(zorController)) {}

  // Once the remote configuration has started.
  void Initialize(std::shared_ptr<const FeaturesController> featuresController);

  // Null until the package has been read, and if it lacks them.
  std::shared_ptr<const plumbay::GameSettings> GameSettings() const;
  std::shared_ptr<const plumbay::LevelSequence> LevelSequence() const;
  std::shared_ptr<const LevelConfig> GetLevelConfigById(const std::string& levelId) const;
  // A level that a feature brought in a pack of its own, found by its id before the package's levels; the
  // next one replaces it, and null forgets it.
  void SetFeatureLevel(std::shared_ptr<const LevelConfig> level) { _featureLevel = std::move(level); }

  // Draws how many drops the bot looks ahead, given the player's lead.
  int GetBotLevelByScoresDiff(int scoresDiff) const;

  // These throw std::logic_error when what they need is not there.
  PlayerModeType PlayerMode() const;
  bool IsSmartStacksEnabled() const override;
  SegmentSettings GetSegmentSettingsByScores(int scores, PlayerType playerType) const override;
  SmartStackSegmentSettings GetSmartStackSegmentSettingsByLevelId(const std::string& levelId) const override;
  LevelColors GetCurrentColors() const override;

 private:
  std::shared_ptr<ZorController> _zorController;
  std::shared_ptr<const FeaturesController> _featuresController;
  std::shared_ptr<const LevelConfig> _featureLevel;
  mutable bool _featureLevelIsCurrent = false;  // Whether the last level asked for was the feature's.
};

}  // namespace plumbay
