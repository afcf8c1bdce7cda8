// Lays a map out bottom-up in a scroll view's content: an element below the first stage, each stage as a
// start node, middle nodes and a finish node whose capacity fits what is left, a bridge between stages and an
// element above the last. Every element hangs from the content's bottom edge at the height built so far.
//
// Packs may be made carelessly, so the builder never loops or divides on what they give: every node takes at
// least one level, a middle node at least one a time, finish templates that are all too small give the
// largest, and empty picture lists give no pictures.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "modules/liveops/ui/map/map_bridge.h"

namespace plumbay {

class ScrollView;

struct BuiltMap {
  std::vector<Ref<MapLevel>> Levels;
  std::vector<Ref<MapNode>> Nodes;
  std::vector<Ref<MapStageBridge>> Bridges;
  std::vector<Ref<SceneObject>> Objects;  // Every element of the column, in building order.
};

class LiveOpsMapBuilder : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsMapBuilder>& type);

  // Throws std::invalid_argument "LevelsByStage<=0" when there is no level to build.
  BuiltMap Build(const MapBuildSettings& buildSettings, const MapVisualSettings& visualSettings,
                 MapBackgroundController* backgroundController, RectTransform& holder, ScrollView& scrollRect,
                 bool isTablet, bool isLandscape, MapLevel::ClickCallback onClickCallback);

  // A bar under the level's states, or none without a template.
  Ref<LiveOpsRadialProgressBar> CreateProgressBar(MapLevel& level) const;
  float PathWidth() const { return _width; }

 private:
  void SetupPoints(const std::vector<int>& medals);
  void SetCorrectPositionAndBackground(MapElementWithBackground& element);
  void CreateStage(int levelsCount, int startIndex);
  void SetupTemplates(int levelsCount);
  void CreateNode(MapNodeType type, int end, int& indexer);
  void CreateLevels(MapNode& node, int& indexer);
  void CreateBack(MapNode& node);
  Ref<Sprite> GetBackSprite(MapNodeBackgroundObject::PositionType position);
  Ref<Sprite> GetBadge(int levelNum) const;
  template <class T>
  Ref<T> Create(const Ref<T>& element);

  bool _isTablet = false;
  bool _isLandscape = false;
  float _width = 0;
  float _offset = 0;
  BuiltMap _built;
  MapLevel::ClickCallback _onClickCallback;
  const MapBuildSettings* _buildSettings = nullptr;
  const MapVisualSettings* _visualSettings = nullptr;
  RectTransform* _holder = nullptr;
  MapBackgroundController* _backgroundController = nullptr;
  Ref<MapNode> _internalTemplateStart;
  Ref<MapNode> _internalTemplateMiddle;
  Ref<MapNode> _internalTemplateFinish;
  std::map<int, Ref<Sprite>> _medals;
  int _backIndexerBottom = 0;
  int _backIndexerLeft = 0;
  int _backIndexerRight = 0;
};

}  // namespace plumbay
