// Where the module's windows and widgets find its services without being handed them: the resource manager,
// the data store, the game's adapters, the window manager and the controller. Reset with the other globals.
#pragma once

#include "modules/core/context/module_context.h"

namespace plumbay {

using LiveOpsContext = ModuleContext<class LiveOpsController>;

}  // namespace plumbay
