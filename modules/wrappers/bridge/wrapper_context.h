// Where the native services find each other, whichever container the game keeps them in. Each binds itself
// here as it is constructed, under its interface and its own class, as a borrowed service. This container is
// never initialised, so a binding starts nothing; AddCallback still waits for the service's own start.
#pragma once

#include "modules/core/context/module_context.h"

namespace plumbay {

using WrapperContext = ModuleContext<struct WrappersModule>;

}  // namespace plumbay
