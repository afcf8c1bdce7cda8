// The daily-challenge part of the game's feature configuration. The game has the feature only when it is
// given; the awards, for one, need it or another feature's to have a manager.
#pragma once

#include "engine/assets/asset.h"

namespace plumbay {

class DailyChallengeFeatureConfig : public Asset {
 public:
  static void Describe(TypeBuilder<DailyChallengeFeatureConfig>& type);
};

}  // namespace plumbay
