/*
 * Maps the configuration asset's named fields onto the members that its getters return.
 */
#include "game/features/tournaments/tournaments_feature_config.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "game/features/tournaments/widget_provider.h"
#include "modules/tournaments/settings/tournaments_settings.h"
#include "modules/tournaments/ui/leaderboards/player_entry_view.h"

namespace plumbay {

void TournamentsFeatureConfig::Describe(TypeBuilder<TournamentsFeatureConfig>& type) {
  // The strings are the names used in the asset's data, so renaming one would leave its member
  // unset. Being optional, a missing field leaves an empty reference or list, which users such as
  // TournamentsFacade test for.
  type.Base<Asset>()
      .OptionalField("settings", &TournamentsFeatureConfig::_settings)
      .OptionalField("bannerTemplate", &TournamentsFeatureConfig::_bannerTemplate)
      .OptionalField("widgetProvider", &TournamentsFeatureConfig::_widgetProvider)
      .OptionalField("avatarViewTemplate", &TournamentsFeatureConfig::_avatarViewTemplate)
      .OptionalField("avatarSprite", &TournamentsFeatureConfig::_avatarSprite);
}

}  // namespace plumbay
