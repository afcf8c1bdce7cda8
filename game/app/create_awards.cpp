/*
 * Sets up the awards: it takes the settings from the configuration, binds a wrapper and, if some
 * feature can grant awards, builds the manager and gives it to that wrapper. The manager and the
 * challenges adapter stay in fields that the daily challenge and tournaments steps read, so this
 * step has to run before them.
 */
#include "game/app/plumbay_project_context.h"
#include "game/features/awards/awards_adapter_challenges.h"
#include "game/features/awards/awards_adapter_sounds.h"
#include "game/features/awards/awards_feature_config.h"
#include "game/features/awards/awards_wrapper.h"
#include "modules/localization/localization_controller.h"
#include "modules/networkclient/v_network.h"
#include "modules/wrappers/ab/ab_controller.h"
#include "modules/wrappers/app/app_controller.h"

namespace plumbay {

using awards::ActiveOptions;

void PlumbayProjectContext::CreateAwards() {
  if (_featureConfig) {
    _awardsManagerSettings =
        std::make_shared<awards::AwardsManagerSettings>(_featureConfig->AwardsManagerSettings());
  }
  const auto wrapper = std::make_shared<AwardsWrapper>();
  // Bound before the early return below, so the wrapper can be looked up even when there is no
  // manager.
  Bind(wrapper);
  // Awards with nothing to grant them need no manager.
  if (!_featureConfig || !(_dcFeatureConfig || _liveOpsFeatureConfig || _tournamentsFeatureConfig)) return;

  _awardsManager = std::make_shared<awards::AwardsManager>();
  const auto sounds = std::make_shared<AwardsAdapterSounds>(GetInstance<SoundManager>());
  _awardsAdapterChallenges = std::make_shared<AwardsAdapterChallenges>();
  awards::AwardsManagerSetup setup{_dataProvider,
                                   _jsonProvider,
                                   GetInstance<IMirelAppController>(),
                                   sounds,
                                   _network,
                                   GetInstance<LocalizationControllerBase>(),
                                   GetInstance<IMirelAbController>(),
                                   _awardsAdapterChallenges};
  _awardsManager->Init(std::move(setup), *_awardsManagerSettings);
  _awardsManager->SetOptions(ConfigureOptions());
  // Handed over last, so the wrapper receives a manager that already has its services and options.
  wrapper->SetAwardsManager(_awardsManager);
}

ActiveOptions PlumbayProjectContext::ConfigureOptions() const {
  ActiveOptions options = ActiveOptions::None;
  if (_dcFeatureConfig) options = options | ActiveOptions::Challenges;
  // Live ops and tournaments share one flag: with a tournaments configuration alone the result is
  // Events, and with a daily challenge configuration as well it is Challenges and Events together.
  if (_liveOpsFeatureConfig || _tournamentsFeatureConfig) options = options | ActiveOptions::Events;
  return options;
}

}  // namespace plumbay
