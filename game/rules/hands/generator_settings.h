// What dealing needs to know of the settings. The game's SettingsWrapper answers from the package.
#pragma once

#include <string>

#include "game/rules/settings/game_settings.h"

namespace plumbay {

class IGeneratorSettings {
 public:
  virtual ~IGeneratorSettings() = default;

  virtual bool IsSmartStacksEnabled() const = 0;
  virtual SegmentSettings GetSegmentSettingsByScores(int scores, PlayerType playerType) const = 0;
  virtual SmartStackSegmentSettings GetSmartStackSegmentSettingsByLevelId(
      const std::string& levelId) const = 0;
  // The colour order of the level being played.
  virtual LevelColors GetCurrentColors() const = 0;
};

}  // namespace plumbay
