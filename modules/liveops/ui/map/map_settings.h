// What a map event's map is built from: the level counts and medal levels of the event (handed in at every
// show) and the pack's visual settings (templates, pictures, colours and margins). Colours are stated in the
// pack as the game's colours are, so none needs converting here.
#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/enum_names.h"
#include "engine/base/math.h"

namespace plumbay {

class LiveOpsRadialProgressBar;
class MapBottomObject;
class MapElementWithBackground;
class MapLevel;
class MapNode;
class MapStageBridge;
class Sprite;

// A gradient with pieces along the path, or one picture behind the whole map.
enum class MapType { WithBackObjects, WithBackImage };
constexpr auto NamesOf(MapType) { return NamesInOrder<MapType>("WithBackObjects", "WithBackImage"); }

enum class MapNodeType { Start, Middle, Finish };
constexpr auto NamesOf(MapNodeType) { return NamesInOrder<MapNodeType>("Start", "Middle", "Finish"); }

enum class MapLevelStateType { Hidden, Locked, Current, Done };
constexpr auto NamesOf(MapLevelStateType) {
  return NamesInOrder<MapLevelStateType>("Hidden", "Locked", "Current", "Done");
}

struct MapBuildSettings {
  std::vector<int> LevelsByStage;
  std::vector<int> MedalsByIncreasing;  // 1-based level numbers, in the order medal pictures are handed out.
  MapType Type = MapType::WithBackObjects;

  static void Describe(TypeBuilder<MapBuildSettings>& type);
};

class MapVisualSettings : public Asset {
 public:
  static void Describe(TypeBuilder<MapVisualSettings>& type);

  Ref<MapBottomObject> TemplateBeforeStart;
  Ref<MapNode> TemplateStart;
  Ref<MapNode> TemplateMiddle;
  std::vector<Ref<MapNode>> TemplatesFinish;  // Of several capacities.
  Ref<MapElementWithBackground> TemplateAfterFinish;
  Ref<MapStageBridge> StageBridgeTemplate;
  Ref<MapLevel> LevelTemplate;
  Ref<LiveOpsRadialProgressBar> LevelProgressBarTemplate;
  std::vector<Ref<Sprite>> BackgroundObjectsLeft;  // Handed out in turn along the map.
  std::vector<Ref<Sprite>> BackgroundObjectsRight;
  Ref<Sprite> BackgroundBottomObject;  // Only the first bottom piece of a map shows it.
  Ref<Sprite> SingleBack;
  float PathMinIndent = 16;  // Canvas units on each side of the path.
  float PathMaxWidth = 324;
  std::vector<Ref<Sprite>> MapMedals;  // By the order of the medal levels.
  Color GradientTop = Color::White();
  Color GradientBottom = Color::White();
  Color BottomObjectTop = Color::White();
  Color BottomObjectBottom = Color::White();
  Color PathColor = Color::White();
  Color BackColor = Color::White();
  Color CloudsSolidColor = Color::White();
  Color CloudsTransparentColor = Color::White();
  float BridgeVerticalOffset = 30;    // Below the top of a bridge, where an unlock scrolls to.
  float BridgeVerticalOffset2 = 100;  // Above a bridge, where the scroll band of the stage above begins.
};

}  // namespace plumbay
