/*
 * Makes the server settings asset known to the engine's type registry.
 */
#include "modules/backend/register_types.h"

#include "modules/backend/server_settings.h"

namespace plumbay {

void RegisterBackendTypes() { RegisterTypes<ServerSettingsScrObj>(); }

}  // namespace plumbay
