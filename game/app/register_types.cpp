#include "game/app/register_types.h"

#include "engine/render/register_types.h"
#include "game/app/plumbay_project_context.h"
#include "game/app/scenes/gdpr_scene_context.h"
#include "modules/core/register_types.h"
#include "modules/local_data_storage/register_types.h"
#include "modules/ulvas/register_types.h"

namespace plumbay {

void RegisterGameAppTypes() {
  RegisterRenderTypes();
  RegisterCoreTypes();
  RegisterLocalDataStorageTypes();
  RegisterUlvasTypes();
  RegisterTypes<PlumbayProjectContext, GdprSceneContext>();
}

}  // namespace plumbay
