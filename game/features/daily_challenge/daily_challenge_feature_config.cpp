/*
 * Maps the keys of the daily-challenge configuration asset to the members that the getters return.
 * The header only forward-declares the field types, so their definitions are brought in here,
 * where the fields are registered.
 */
#include "game/features/daily_challenge/daily_challenge_feature_config.h"

#include "engine/base/type_table.h"
#include "modules/dailychallenge/settings/daily_challenge_play_button_content.h"
#include "modules/dailychallenge/settings/daily_challenge_settings.h"
#include "modules/dailychallenge/ui/daily_challenge_banner.h"
#include "modules/ui/catalogues/ui_scene_settings.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/ui_elements/tab_bar/tab_bar_controller.h"

namespace plumbay {

// The keys are part of the asset's data format, so renaming one means changing the assets too.
// Each field is optional: an asset may leave out a key, and users of the matching getter must then
// expect an empty reference.
void DailyChallengeFeatureConfig::Describe(TypeBuilder<DailyChallengeFeatureConfig>& type) {
  type.Base<Asset>()
      .OptionalField("dailyProgressBarScriptableSettings",
                     &DailyChallengeFeatureConfig::_dailyProgressBarScriptableSettings)
      .OptionalField("dailySettings", &DailyChallengeFeatureConfig::_dailySettings)
      .OptionalField("dailySoundSettings", &DailyChallengeFeatureConfig::_dailySoundSettings)
      .OptionalField("dailyChallengeWindowsManagerTemplate",
                     &DailyChallengeFeatureConfig::_dailyChallengeWindowsManagerTemplate)
      .OptionalField("tabBarTemplate", &DailyChallengeFeatureConfig::_tabBarTemplate)
      .OptionalField("playButtonContentSettings", &DailyChallengeFeatureConfig::_playButtonContentSettings)
      .OptionalField("dcBannerTemplate", &DailyChallengeFeatureConfig::_dcBannerTemplate)
      .OptionalField("gameSceneScreens", &DailyChallengeFeatureConfig::_gameSceneScreens);
}

}  // namespace plumbay
