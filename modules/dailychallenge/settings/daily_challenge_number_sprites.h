// The digits that the calendar draws its day numbers with: a regular set for days still to come and a bold
// one for the days that can be played, each indexed by the digit. They are white, for the day to tint.
#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"

namespace plumbay {

class DailyChallengeNumberSprites : public Asset {
 public:
  static constexpr int Digits = 10;

  static void Describe(TypeBuilder<DailyChallengeNumberSprites>& type);

  // None for a digit that the set lacks.
  Ref<Sprite> Digit(int digit, bool bold) const;

  std::vector<Ref<Sprite>> NumbersDefaultSprites;
  std::vector<Ref<Sprite>> NumbersBoldSprites;
};

}  // namespace plumbay
