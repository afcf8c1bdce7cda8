/*
 * Ties the names used in an event's pack to the members of the map's two settings types. The
 * members can be renamed freely, but a changed string no longer matches the data.
 */
#include "modules/liveops/ui/map/map_settings.h"

#include "engine/render/sprite.h"
#include "modules/liveops/ui/components/live_ops_widgets.h"
#include "modules/liveops/ui/map/map_bridge.h"

namespace plumbay {

// The screen refills LevelsByStage and MedalsByIncreasing at each show that builds a map, so of
// these three only the type keeps the value it was loaded with. Its name in the data is MapType,
// while the member is called Type.
void MapBuildSettings::Describe(TypeBuilder<MapBuildSettings>& type) {
  using Self = MapBuildSettings;
  type.OptionalField("LevelsByStage", &Self::LevelsByStage)
      .OptionalField("MedalsByIncreasing", &Self::MedalsByIncreasing)
      .OptionalField("MapType", &Self::Type);
}

void MapVisualSettings::Describe(TypeBuilder<MapVisualSettings>& type) {
  using Self = MapVisualSettings;
  // The templates registered with Field have no default beyond an empty reference or list. The
  // optional entries start from the header's values, such as 16 for PathMinIndent and 324 for
  // PathMaxWidth, or from a null picture.
  type.Base<Asset>()
      .Field("templateBeforeStart", &Self::TemplateBeforeStart)
      .Field("templateStart", &Self::TemplateStart)
      .Field("templateMiddle", &Self::TemplateMiddle)
      .Field("templatesFinish", &Self::TemplatesFinish)
      .Field("templateAfterFinish", &Self::TemplateAfterFinish)
      .Field("stageBridgeTemplate", &Self::StageBridgeTemplate)
      .Field("levelTemplate", &Self::LevelTemplate)
      .OptionalField("levelProgressBarTemplate", &Self::LevelProgressBarTemplate)
      .OptionalField("BackgroundObjectsLeft", &Self::BackgroundObjectsLeft)
      .OptionalField("BackgroundObjectsRight", &Self::BackgroundObjectsRight)
      .OptionalField("BackgroundBottomObject", &Self::BackgroundBottomObject)
      .OptionalField("SingleBack", &Self::SingleBack)
      .OptionalField("PathMinIndent", &Self::PathMinIndent)
      .OptionalField("PathMaxWidth", &Self::PathMaxWidth)
      .OptionalField("MapMedals", &Self::MapMedals)
      .OptionalField("GradientTop", &Self::GradientTop)
      .OptionalField("GradientBottom", &Self::GradientBottom)
      .OptionalField("BottomObjectTop", &Self::BottomObjectTop)
      .OptionalField("BottomObjectBottom", &Self::BottomObjectBottom)
      .OptionalField("PathColor", &Self::PathColor)
      .OptionalField("BackColor", &Self::BackColor)
      .OptionalField("CloudsSolidColor", &Self::CloudsSolidColor)
      .OptionalField("CloudsTransparentColor", &Self::CloudsTransparentColor)
      .OptionalField("BridgeVerticalOffset", &Self::BridgeVerticalOffset)
      .OptionalField("BridgeVerticalOffset2", &Self::BridgeVerticalOffset2);
}

}  // namespace plumbay
