// The awards part of the game's feature configuration: the settings the awards module starts with, among
// them the addresses of its two servers. A game without it has no awards manager.
#pragma once

#include "engine/assets/asset.h"
#include "modules/awards/awards_manager.h"

namespace plumbay {

class AwardsFeatureConfig : public Asset {
 public:
  static void Describe(TypeBuilder<AwardsFeatureConfig>& type);

  const awards::AwardsManagerSettings& AwardsManagerSettings() const { return _awardsManagerSettings; }

 private:
  awards::AwardsManagerSettings _awardsManagerSettings;
};

}  // namespace plumbay
