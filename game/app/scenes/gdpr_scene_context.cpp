/*
 * Listens for a single consent answer: the handler disconnects itself before it loads Bootstrap,
 * so a repeated answer cannot load that scene twice.
 */
#include "game/app/scenes/gdpr_scene_context.h"

#include "game/services/scenes/scene_helper.h"
#include "modules/wrappers/app/app_controller.h"

namespace plumbay {

void GdprSceneContext::InitContainer() {
  _consent =
      ProjectContext::GetInstance<IMirelAppController>()->ConsentAccepted.Connect([this](bool /*accepted*/) {
        _consent.Disconnect();
        SceneHelper::LoadScene(ProjectScenes::Bootstrap);
      });
}

}  // namespace plumbay
