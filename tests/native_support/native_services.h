#pragma once

#include <memory>

#include "modules/core/context/context_base.h"
#include "modules/wrappers/ab/ab_controller.h"
#include "modules/wrappers/ads/ads_manager.h"
#include "modules/wrappers/app/app_controller.h"
#include "modules/wrappers/config/mirel_config.h"
#include "modules/wrappers/help_desk/help_desk.h"
#include "modules/wrappers/utils/mirel_utils.h"

namespace plumbay {

// The six services, bound and initialising as in the game: each under its interface and its class, in a
// container that the global context searches. They are ready a few frames later.
struct NativeServices {
  explicit NativeServices(std::shared_ptr<AdsManager> ads = std::make_shared<AdsManager>());

  bool AreReady() const { return Ab->IsInitialized() && Ads->IsInitialized(); }

  std::shared_ptr<MirelAppController> App = std::make_shared<MirelAppController>();
  std::shared_ptr<MirelAbController> Ab = std::make_shared<MirelAbController>();
  std::shared_ptr<MirelConfig> Config = std::make_shared<MirelConfig>();
  std::shared_ptr<MirelUtils> Utils = std::make_shared<MirelUtils>();
  std::shared_ptr<AdsManager> Ads;
  std::shared_ptr<MirelHelpDesk> HelpDesk = std::make_shared<MirelHelpDesk>();
  // A test may bind more here.
  ContextBase Context;
};

}  // namespace plumbay
