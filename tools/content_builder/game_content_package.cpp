/*
 * Packs the parsed content into the bytes of the settings package: the three settings objects
 * under their fixed names, then the levels' category with its count, then the levels.
 */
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
  // The map goes by id, so equal content adds its levels in the same order.
  for (const auto& [id, level] : Levels) {
    package.AddResource(LevelEntryName(id), LevelConfigGeneratedContainer::SerializeContainer(level));
  }
  return package.Build();
}

}  // namespace plumbay
