/*
 * Registers the types, allows the context template and lists the scenes, then loads one by its
 * enumerator's number, so the list's order must match the enum.
 */
#include "game/app/launch.h"

#include "engine/assets/scenes.h"
#include "game/app/register_types.h"
#include "game/services/scenes/scene_helper.h"
#include "modules/core/context/project_context.h"

namespace plumbay {

void LaunchGame() {
  RegisterGameAppTypes();
  ProjectContext::AllowTemplate();
  std::vector<std::string> scenes;
  for (const auto& scene : NamesOf(ProjectScenes())) scenes.emplace_back(scene.name);
  Scenes::SetList(std::move(scenes));
  Scenes::Load(static_cast<int>(ProjectScenes::Gdpr));
}

}  // namespace plumbay
