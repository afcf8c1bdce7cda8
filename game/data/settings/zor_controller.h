// Reads the settings package. At launch it brings the working copy up to date with the shipped file and reads
// the settings; levels are read when they are asked for. What cannot be read is reported and stays null.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/files.h"
#include "engine/scene/routine.h"
#include "game/rules/settings/bot_difficulty_settings.h"
#include "game/rules/settings/game_settings.h"

namespace plumbay {

class ZORPackageParser;

class ZorController : public virtual Tracked {
 public:
  explicit ZorController(std::filesystem::path shippedFolder = ShippedFolder());

  // The settings are there one frame after this has started.
  Routine PrepareSettingsZor();
  // Reads a package where it lies, at once.
  void ReadSettingsZor(const std::filesystem::path& packageFile);
  void CloseZor();

  std::shared_ptr<const plumbay::GameSettings> GameSettings() const { return _gameSettings; }
  std::shared_ptr<const plumbay::LevelSequence> LevelSequence() const { return _levelSequence; }
  std::shared_ptr<const plumbay::SmartStacksSettings> SmartStacksSettings() const {
    return _smartStacksSettings;
  }
  const BotDifficultySettings& BotSettings() const { return _botSettings; }

  std::shared_ptr<const plumbay::LevelConfig> GetLevelById(const std::string& levelId);
  // The last level that was read.
  std::shared_ptr<const plumbay::LevelConfig> LevelConfig() const { return _levelConfig; }

 private:
  void ReadEntries();

  std::filesystem::path _shippedFolder;
  std::shared_ptr<ZORPackageParser> _zorParser;
  std::shared_ptr<const plumbay::GameSettings> _gameSettings;
  std::shared_ptr<const plumbay::LevelSequence> _levelSequence;
  std::shared_ptr<const plumbay::SmartStacksSettings> _smartStacksSettings;
  std::shared_ptr<const plumbay::LevelConfig> _levelConfig;
  BotDifficultySettings _botSettings;
};

}  // namespace plumbay
