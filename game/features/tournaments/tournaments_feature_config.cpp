#include "game/features/tournaments/tournaments_feature_config.h"

#include "engine/scene/scene_object.h"
#include "modules/tournaments/settings/tournaments_settings.h"
#include "modules/ui_elements/widgets/abstract_widget_controller.h"

namespace plumbay {

void TournamentsFeatureConfig::Describe(TypeBuilder<TournamentsFeatureConfig>& type) {
  type.Base<Asset>()
      .OptionalField("settings", &TournamentsFeatureConfig::_settings)
      .OptionalField("bannerTemplate", &TournamentsFeatureConfig::_bannerTemplate)
      .OptionalField("widgetTemplate", &TournamentsFeatureConfig::_widgetTemplate);
}

}  // namespace plumbay
