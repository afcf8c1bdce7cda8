// Everything that goes into the settings package, read from the sources that content/levels/README.md
// describes. Whatever the game could not play is refused here, with a ContentError that names file and line.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "game/rules/settings/game_settings.h"
#include "tools/content_builder/source_text.h"

namespace plumbay {

struct GameContent {
  GameSettings Settings;
  LevelSequence Sequence;
  SmartStacksSettings SmartStacks;
  std::map<std::string, LevelConfig> Levels;

  // From every .txt file in the folder.
  static GameContent Read(const std::filesystem::path& folder);
  static GameContent Parse(const std::vector<SourceSection>& sections);

  Bytes BuildPackage() const;
};

}  // namespace plumbay
