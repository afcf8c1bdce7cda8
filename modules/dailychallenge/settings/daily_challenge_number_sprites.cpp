/*
 * Binds the two digit sets to their names in the content and looks up a digit's sprite with a
 * bounds check.
 */
#include "modules/dailychallenge/settings/daily_challenge_number_sprites.h"

#include "engine/base/type_table.h"

namespace plumbay {

void DailyChallengeNumberSprites::Describe(TypeBuilder<DailyChallengeNumberSprites>& type) {
  type.Base<Asset>()
      .Field("default", &DailyChallengeNumberSprites::NumbersDefaultSprites)
      .Field("bold", &DailyChallengeNumberSprites::NumbersBoldSprites);
}

Ref<Sprite> DailyChallengeNumberSprites::Digit(int digit, bool bold) const {
  const std::vector<Ref<Sprite>>& set = bold ? NumbersBoldSprites : NumbersDefaultSprites;
  // The bound is the set's own size, not Digits: a set of 7 sprites gives null for 7, 8 and 9.
  if (digit < 0 || digit >= static_cast<int>(set.size())) return nullptr;
  return set[static_cast<std::size_t>(digit)];
}

}  // namespace plumbay
