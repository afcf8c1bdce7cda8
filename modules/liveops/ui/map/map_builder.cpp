/*
 * Builds a whole map column inside the holder, from the bottom up: a bottom piece, then for each
 * stage its nodes with their levels, followed by a bridge or, after the last stage, the finish
 * piece. One running offset places all of them, and the same elements go to the background
 * controller in step. Node templates are chosen anew for each stage to match its number of levels,
 * while level numbers run on across stages. The bridges get their scroll limits at the end, once
 * the total height is known.
 */
#include "modules/liveops/ui/map/map_builder.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/ui/controls/scroll_view.h"
#include "modules/liveops/localization/live_ops_localization.h"
#include "modules/liveops/ui/components/live_ops_widgets.h"

namespace plumbay {

void LiveOpsMapBuilder::Describe(TypeBuilder<LiveOpsMapBuilder>& type) { type.Base<Behaviour>(); }

template <class T>
Ref<T> LiveOpsMapBuilder::Create(const Ref<T>& element) {
  return Instantiate(element, Ref<SceneObject>(&_holder->Owner()));
}

BuiltMap LiveOpsMapBuilder::Build(const MapBuildSettings& buildSettings,
                                  const MapVisualSettings& visualSettings,
                                  MapBackgroundController* backgroundController, RectTransform& holder,
                                  ScrollView& scrollRect, bool isTablet, bool isLandscape,
                                  MapLevel::ClickCallback onClickCallback) {
  const std::vector<int>& stages = buildSettings.LevelsByStage;
  if (stages.empty() || std::reduce(stages.begin(), stages.end()) <= 0) {
    throw std::invalid_argument("LevelsByStage<=0");
  }
  _offset = 0;
  _built = {};
  _backIndexerBottom = _backIndexerLeft = _backIndexerRight = 0;
  // The settings and the holder are borrowed, not copied. CreateProgressBar reads the visual
  // settings after Build, so they must outlive the last call to it.
  _buildSettings = &buildSettings;
  _visualSettings = &visualSettings;
  _backgroundController = backgroundController;
  _holder = &holder;
  _isTablet = isTablet;
  _isLandscape = isLandscape;
  _onClickCallback = std::move(onClickCallback);
  if (_backgroundController) {
    _backgroundController->Setup(buildSettings.Type, visualSettings.GradientTop,
                                 visualSettings.GradientBottom, visualSettings.SingleBack,
                                 visualSettings.BackColor);
  }
  // The indent is taken off both sides before the maximum applies: a holder of 390 with indents of
  // 16 leaves 358, and a maximum of 340 brings it to 340.
  _width = std::min(visualSettings.PathMaxWidth, holder.Width() - 2 * visualSettings.PathMinIndent);
  SetupPoints(buildSettings.MedalsByIncreasing);

  const int stagesCount = static_cast<int>(stages.size());
  int startIndex = 0;
  for (int stage = 0; stage < stagesCount; ++stage) {
    if (stage == 0) {
      const Ref<MapBottomObject> bottom = Create(visualSettings.TemplateBeforeStart);
      bottom->Setup(buildSettings.Type == MapType::WithBackObjects, visualSettings.BottomObjectTop,
                    visualSettings.BottomObjectBottom);
      SetCorrectPositionAndBackground(*bottom);
      _built.Objects.emplace_back(&bottom->Owner());
    }
    CreateStage(stages[stage], startIndex);
    // A negative count builds no levels and must not pull later numbers back.
    startIndex += std::max(stages[stage], 0);
    Ref<MapElementWithBackground> element;
    if (stage == stagesCount - 1) {
      element = Create(visualSettings.TemplateAfterFinish);
    } else {
      const Ref<MapStageBridge> bridge = Create(visualSettings.StageBridgeTemplate);
      // The bridge carries the index of the stage below it and names the one above, counted from
      // 1: after stage 0 it says 2.
      bridge->Setup(stage, LiveOpsLocalization::FormatMapStageLocker(stage + 2, stagesCount), false, isTablet,
                    isLandscape, visualSettings.CloudsTransparentColor, visualSettings.CloudsSolidColor);
      _built.Bridges.push_back(bridge);
      element = bridge;
    }
    SetCorrectPositionAndBackground(*element);
    _built.Objects.emplace_back(&element->Owner());
  }
  holder.SetHeight(_offset);
  for (const Ref<MapStageBridge>& bridge : _built.Bridges) {
    bridge->ApplyScrollRectValues(scrollRect.Viewport().Height(), holder.Height());
  }
  return std::move(_built);
}

// Ties level numbers to pictures by their place in the list; levels beyond the last picture share
// it. With two pictures, medals at 5, 10 and 15 get the first, the second and the second again.
void LiveOpsMapBuilder::SetupPoints(const std::vector<int>& medals) {
  _medals.clear();
  const std::vector<Ref<Sprite>>& pictures = _visualSettings->MapMedals;
  if (pictures.empty()) return;
  for (std::size_t i = 0; i < medals.size(); ++i) {
    // A level listed twice keeps the picture it was first given.
    _medals.emplace(medals[i], pictures[std::min(i, pictures.size() - 1)]);
  }
}

Ref<Sprite> LiveOpsMapBuilder::GetBadge(int levelNum) const {
  const auto found = _medals.find(levelNum);
  return found == _medals.end() ? nullptr : found->second;
}

// The anchors and the zero width delta make the element as wide as the holder. The offset grows by
// MapElementHeight, not by the rect's height, and the background adds the same amount to stay
// aligned.
void LiveOpsMapBuilder::SetCorrectPositionAndBackground(MapElementWithBackground& element) {
  element.Owner().SetSiblingIndex(1);
  RectTransform& rect = element.SelfRect();
  rect.SetPivot({0.5F, 0});
  rect.SetAnchors({{0, 0}, {1, 0}});
  rect.SetAnchoredPosition({0, _offset});
  rect.SetSizeDelta({0, rect.SizeDelta().y});
  _offset += element.MapElementHeight;
  if (_backgroundController) _backgroundController->AddBackgroundElement(element);
  if (element.ScalableContentRectTransform) element.ScalableContentRectTransform->SetWidth(_width);
}

// Picks the finish by what is left after the start and whole middle nodes. With 20 levels, a start
// of 5 and middles of 4, 15 % 4 leaves 3, so the smallest finish with at least 3 slots is taken,
// or the largest if none fits.
void LiveOpsMapBuilder::SetupTemplates(int levelsCount) {
  _internalTemplateStart = _visualSettings->TemplateStart;
  _internalTemplateMiddle = _visualSettings->TemplateMiddle;
  std::vector<Ref<MapNode>> finishes = _visualSettings->TemplatesFinish;
  std::erase_if(finishes, [](const Ref<MapNode>& node) { return !node; });
  if (finishes.empty()) {
    _internalTemplateFinish = _internalTemplateMiddle;
    return;
  }
  std::ranges::stable_sort(finishes, {}, &MapNode::LevelsCapacity);
  const int startCapacity = _internalTemplateStart->LevelsCapacity();
  if (startCapacity >= levelsCount) {
    _internalTemplateFinish = finishes.front();
    return;
  }
  const int middleCapacity = std::max(_internalTemplateMiddle->LevelsCapacity(), 1);
  int rest = (levelsCount - startCapacity) % middleCapacity;
  // An even split would leave nothing for the finish, so it takes over the last middle node's
  // share.
  if (rest == 0) rest = middleCapacity;
  const auto fits = std::ranges::find_if(
      finishes, [rest](const Ref<MapNode>& node) { return node->LevelsCapacity() >= rest; });
  _internalTemplateFinish = fits == finishes.end() ? finishes.back() : *fits;
}

void LiveOpsMapBuilder::CreateStage(int levelsCount, int startIndex) {
  SetupTemplates(levelsCount);
  const int end = startIndex + levelsCount;
  const int finishCapacity = _internalTemplateFinish->LevelsCapacity();
  int indexer = startIndex;
  // With 20 levels and capacities of 5, 4 and 3, the start takes 5, three middles bring the index
  // to 17, and 17 >= 20 - 3 - 1 makes the last node a finish.
  while (indexer < end) {
    MapNodeType type = MapNodeType::Middle;
    if (indexer == startIndex) {
      type = MapNodeType::Start;
    } else if (indexer >= end - finishCapacity - 1) {
      type = MapNodeType::Finish;
    }
    const int before = indexer;
    CreateNode(type, end, indexer);
    if (indexer == before) return;  // A template without slots: nothing more fits.
  }
}

void LiveOpsMapBuilder::CreateNode(MapNodeType type, int end, int& indexer) {
  const Ref<MapNode>& nodeTemplate = type == MapNodeType::Start    ? _internalTemplateStart
                                     : type == MapNodeType::Finish ? _internalTemplateFinish
                                                                   : _internalTemplateMiddle;
  const Ref<MapNode> node = Create(nodeTemplate);
  const int remaining = end - indexer;
  // Trimmed before CreateLevels, which fills as many slots as the node has. Five levels on a start
  // of 5 slots put 4 there and the last on a finish node; a stage of one level, or one shorter
  // than the start, stays on the start node alone.
  if (remaining < node->LevelsCapacity()) {
    node->DecreaseCapacity(remaining);
  } else if (type == MapNodeType::Start && remaining == node->LevelsCapacity() && remaining > 1) {
    // The stage still ends on a finish node.
    node->DecreaseCapacity(remaining - 1);
  }
  SetCorrectPositionAndBackground(*node);
  node->SetPathColor(_visualSettings->PathColor);
  CreateBack(*node);
  CreateLevels(*node, indexer);
  _built.Nodes.push_back(node);
  _built.Objects.emplace_back(&node->Owner());
}

// `indexer` counts from 0 over the whole map while badges are keyed from 1, hence the + 1 below.
// Advancing it here is what moves the loop in CreateStage towards its end.
void LiveOpsMapBuilder::CreateLevels(MapNode& node, int& indexer) {
  for (int slot = 0; slot < node.LevelsCapacity(); ++slot) {
    const Ref<MapLevel> level = node.CreateLevelObject(_visualSettings->LevelTemplate, slot);
    const bool first = slot == 0 && indexer == 0;
    level->Setup(Ref<MapNode>(&node), indexer, first ? MapLevelStateType::Current : MapLevelStateType::Locked,
                 GetBadge(indexer + 1), _onClickCallback);
    _built.Levels.push_back(level);
    ++indexer;
  }
}

void LiveOpsMapBuilder::CreateBack(MapNode& node) {
  if (_buildSettings->Type == MapType::WithBackImage) return;
  const MirelScreenOrientation orientation =
      _isLandscape ? MirelScreenOrientation::Landscape : MirelScreenOrientation::Portrait;
  for (const Ref<MapNodeBackgroundObject>& piece : node.BackgroundObjects) {
    if (piece) piece->Setup(GetBackSprite(piece->Positioning()), orientation, !_isTablet);
  }
}

// The bottom picture is handed out once per map. Left and right keep separate counters that run on
// through nodes and stages, so three left pictures come as 0, 1, 2, 0.
Ref<Sprite> LiveOpsMapBuilder::GetBackSprite(MapNodeBackgroundObject::PositionType position) {
  using enum MapNodeBackgroundObject::PositionType;
  if (position == Bottom)
    return _backIndexerBottom++ == 0 ? _visualSettings->BackgroundBottomObject : nullptr;
  const bool left = position == Left;
  const std::vector<Ref<Sprite>>& pictures =
      left ? _visualSettings->BackgroundObjectsLeft : _visualSettings->BackgroundObjectsRight;
  if (pictures.empty()) return nullptr;
  int& counter = left ? _backIndexerLeft : _backIndexerRight;
  return pictures[static_cast<std::size_t>(counter++) % pictures.size()];
}

Ref<LiveOpsRadialProgressBar> LiveOpsMapBuilder::CreateProgressBar(MapLevel& level) const {
  if (!_visualSettings || !_visualSettings->LevelProgressBarTemplate) return nullptr;
  return Instantiate(_visualSettings->LevelProgressBarTemplate, level.GetProgressBarParent());
}

}  // namespace plumbay
