/*
 * Ties the three play button templates to their names in the content, each as an optional field,
 * so that an asset may leave out the places it has no content for.
 */
#include "modules/dailychallenge/settings/daily_challenge_play_button_content.h"

#include "engine/base/type_table.h"

namespace plumbay {

void DailyChallengePlayButtonContentSettings::Describe(
    TypeBuilder<DailyChallengePlayButtonContentSettings>& type) {
  type.Base<Asset>()
      .OptionalField("playButtonTemplate", &DailyChallengePlayButtonContentSettings::PlayButtonTemplate)
      .OptionalField("playButtonLoseScreenTemplate",
                     &DailyChallengePlayButtonContentSettings::PlayButtonLoseScreenTemplate)
      .OptionalField("bannerTemplate", &DailyChallengePlayButtonContentSettings::BannerTemplate);
}

}  // namespace plumbay
