#include <nlohmann/json.hpp>

#include "game/data/serialization/settings_containers.h"
#include "modules/zor/zor_package_writer.h"
#include "tools/content_builder/game_content.h"

namespace plumbay {

Bytes GameContent::BuildPackage() const {
  namespace Zor = Constants::Zor;
  ZorPackageWriter package;
  package.AddResource(Zor::GameSettingsName, GameSettingsGeneratedContainer::SerializeContainer(Settings));
  package.AddResource(Zor::DefaultLevelSequenceName,
                      LevelSequenceGeneratedContainer::SerializeContainer(Sequence));
  package.AddResource(Zor::SmartStacksSettingsName,
                      SmartStacksSettingsGeneratedContainer::SerializeContainer(SmartStacks));
  package.AddCategory(Zor::LevelsFolderName, static_cast<int>(Levels.size()));
  for (const auto& [id, level] : Levels) {
    package.AddResource(LevelEntryName(id), LevelConfigGeneratedContainer::SerializeContainer(level));
  }
  return package.Build();
}

Bytes GameContent::BuildEventPackage(std::string_view sequence) const {
  // The name the live-ops module reads the sequence by.
  constexpr std::string_view SequenceName = "LiveOpsSequence";
  const nlohmann::json parsed = nlohmann::json::parse(sequence, nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object() || !parsed.contains("Levels") || !parsed["Levels"].is_array()) {
    throw ContentError("the sequence has no list of levels");
  }
  ZorPackageWriter package;
  package.AddResource(std::string(SequenceName), AsBytes(sequence));
  for (const nlohmann::json& entry : parsed["Levels"]) {
    const std::string id = entry.value("Id", "");
    const auto level = Levels.find(id);
    if (level == Levels.end())
      throw ContentError("the sequence names the level '" + id + "', which no source has");
    package.AddResource(id, LevelConfigGeneratedContainer::SerializeContainer(level->second));
  }
  return package.Build();
}

}  // namespace plumbay
