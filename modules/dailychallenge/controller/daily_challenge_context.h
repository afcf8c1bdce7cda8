// Where the daily challenge's windows and widgets find the module's services, bound by the controller during
// its initialisation.
#pragma once

#include "modules/core/context/module_context.h"

namespace plumbay {

class DailyChallengeController;
using DailyChallengeContext = ModuleContext<DailyChallengeController>;

}  // namespace plumbay
