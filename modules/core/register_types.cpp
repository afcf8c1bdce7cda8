#include "modules/core/register_types.h"

#include "modules/core/frame/main_thread_dispatcher.h"

namespace plumbay {

void RegisterCoreTypes() { RegisterTypes<MainThreadDispatcher>(); }

}  // namespace plumbay
