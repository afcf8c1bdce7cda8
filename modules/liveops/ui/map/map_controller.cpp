/*
 * Runs a built map: CreateMap fills `_built`, and the other methods look levels, nodes and bridges
 * up in its lists until Clear empties them. Heights in the content go through ToPosition to the
 * scroll view, whose changes come back through OnScrolled to move the clouds. An opening runs from
 * RunUnlockAnimation through the bridge's own animation to BeginUnlockScroll and ends in
 * EndUnlock, which frees the scroll view again. A rotation holds on to the last scroll position
 * until the layout has settled.
 */
#include "modules/liveops/ui/map/map_controller.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/controls/scroll_view.h"
#include "modules/liveops/ui/components/live_ops_widgets.h"

namespace plumbay {
namespace {

constexpr float LevelScrollSeconds = 0.3F;

}  // namespace

void MapController::Describe(TypeBuilder<MapController>& type) {
  using Self = MapController;
  type.Base<Behaviour>()
      .OptionalField("scrollAnimationDuration", &Self::_scrollAnimationDuration)
      .OptionalField("scrollAnimationEase", &Self::_scrollAnimationEase)
      .Field("builder", &Self::_builder)
      .Field("visualSettings", &Self::_visualSettings)
      .Field("holder", &Self::_holder)
      .OptionalField("background", &Self::_background)
      .Field("scrollRect", &Self::_scrollRect);
}

void MapController::CreateMap(const MapBuildSettings& settings, MapLevel::ClickCallback onClick,
                              bool isTablet, bool isLandscape) {
  // The controller outlives its maps, so it subscribes once; a second handler would run OnScrolled
  // twice for one change.
  if (!_isSubscribed) {
    _isSubscribed = true;
    _scrollRect->ValueChanged.Add(this, &MapController::OnScrolled);
  }
  // The former map must go first: its objects are reached through `_built`, which the next line
  // overwrites.
  Clear();
  _built = _builder->Build(settings, *_visualSettings, _background.Get(), *_holder, *_scrollRect, isTablet,
                           isLandscape, std::move(onClick));
}

void MapController::SetLevelState(int levelIndex, MapLevelStateType state, bool isAnimated,
                                  Action onAnimationDone) {
  if (levelIndex < 0 || levelIndex >= LevelsCount()) return;
  _built.Levels[levelIndex]->SetState(state, isAnimated, std::move(onAnimationDone));
}

void MapController::SetLevelProgress(int levelIndex, float progress, MapLevelStateType state) {
  if (state != MapLevelStateType::Current || levelIndex < 0 || levelIndex >= LevelsCount()) return;
  const Ref<LiveOpsRadialProgressBar> bar = _builder->CreateProgressBar(*_built.Levels[levelIndex]);
  if (!bar) return;
  bar->Setup();
  // At zero progress the bar is set up but stays hidden.
  bar->SetActive(progress > 0);
  bar->SetProgress(progress);
}

float MapController::ViewHeight() const { return _scrollRect->Viewport().Height(); }
float MapController::ContentHeight() const { return _holder->Height(); }

// With content 3000 high and a view of 1000, offset 500 gives 500 / 2000 = 0.25. The result is not
// clamped: offset 2500 would give 1.25.
float MapController::ToPosition(float offset) const {
  const float range = ContentHeight() - ViewHeight();
  return range > 0 ? offset / range : 0;
}

void MapController::SetCloudsPercent(float percent, bool animated) const {
  for (const Ref<MapStageBridge>& bridge : _built.Bridges) bridge->SetPercent(percent, animated);
}

void MapController::SetScrollPosition(float position) {
  _scrollRect->SetNormalizedPosition(AxisY, position);
  // Reads the position back instead of keeping the argument, so a rotation later restores what the
  // scroll view really took.
  _normalizedScrollPosition = _scrollRect->NormalizedPosition().y;
}

// The height where a stage begins: 0 for the first, otherwise the top of the bridge below it plus
// an offset. With two bridges, stage 2 begins above bridge 1, and stage 3 has no bridge and gives
// the content's full height, which serves as the upper bound of the last stage.
float MapController::GetBridgeY(int stage) const {
  if (stage <= 0) return 0;
  const Ref<MapStageBridge> bridge = GetBridgeByIndex(stage - 1);
  if (!bridge) return ContentHeight();
  return bridge->RT().AnchoredPosition().y + bridge->RT().Height() + _visualSettings->BridgeVerticalOffset2;
}

void MapController::GoToLevel(int index, int stage, bool isAnimated, Action onDone) {
  if (index < 0 || index >= LevelsCount()) {
    if (onDone) onDone();
    return;
  }
  const float view = ViewHeight();
  MapLevel& level = *_built.Levels[index];
  RectTransform& node = level.Parent()->SelfRect();
  const RectTransform* slot = level.RT().Parent();
  // `y` is the height to put at the view's bottom edge, so half a view is taken off to centre the
  // level. For a node at 1000 with height 400, a view of 800 and a slot anchored at 0.5 with
  // offset 20, it is 1000 - 400 + 20 + 200 = 820.
  float y = node.AnchoredPosition().y - view * 0.5F;
  if (slot && slot != &node) y += slot->AnchoredPosition().y + node.Height() * slot->AnchorMin().y;
  y = std::max(y, GetBridgeY(stage));
  // The upper bound comes last and so wins in a stage shorter than the view: a stage from 1000 to
  // 1500 in a view of 800 gives 700, showing some of the stage below and none of the one above.
  y = std::min(y, GetBridgeY(stage + 1) - view);
  const float position = ToPosition(y);
  if (isAnimated) {
    // Two running scrolls would both drive the same position.
    _levelScroll.Kill();
    _levelScroll = _scrollRect->ScrollTo(AxisY, position, LevelScrollSeconds)
                       .SetUnscaled()
                       .OnComplete([onDone = std::move(onDone)] {
                         if (onDone) onDone();
                       });
    return;
  }
  SetScrollPosition(position);
  SetCloudsPercent(_normalizedScrollPosition, /*animated=*/false);
}

// Puts the height from GetBridgeY at the view's top edge; the index counts as it does there, so 1
// shows the first bridge.
void MapController::GoToBridge(int index) { SetScrollPosition(ToPosition(GetBridgeY(index) - ViewHeight())); }

Ref<MapStageBridge> MapController::GetBridgeByIndex(int index) const {
  if (index < 0 || std::cmp_greater_equal(index, _built.Bridges.size())) return nullptr;
  return _built.Bridges[index];
}

bool MapController::IsUnlockAnimation(int bridgeIndex) const {
  return static_cast<bool>(GetBridgeByIndex(bridgeIndex));
}

// False means that nothing started and `onDone` will not run.
bool MapController::RunUnlockAnimation(int bridgeIndex, Action onDone) {
  if (_isAnimationPlaying) return false;
  const Ref<MapStageBridge> bridge = GetBridgeByIndex(bridgeIndex);
  if (!bridge) return false;
  if (bridge->IsUnlocked()) {
    if (onDone) onDone();
    return true;
  }
  // All of this is stored before SetState, because its callback leads to BeginUnlockScroll, which
  // reads the bridge and its top.
  _isAnimationPlaying = true;
  _scrollRect->SetEnabled(false);
  _onAnimationUnlockDone = std::move(onDone);
  _bridge = bridge;
  _bridgePosTopY = bridge->RT().AnchoredPosition().y + bridge->RT().Height();
  bridge->SetState(true, true, [this](MapStageBridge::StageBridgeAnimationState state) {
    if (state == MapStageBridge::StageBridgeAnimationState::LockerUnlock) BeginUnlockScroll();
  });
  return true;
}

void MapController::BeginUnlockScroll() {
  const float target = std::min(ToPosition(_bridgePosTopY - _visualSettings->BridgeVerticalOffset), 1.0F);
  const float from = _scrollRect->NormalizedPosition().y;
  const Ref<MapStageBridge> bridge = _bridge;
  // The clouds' value runs beside the scroll with the same range, duration and easing, so the two
  // stay in step. The lambda holds its own reference because EndUnlock clears `_bridge`.
  _animationSequence =
      Tweens::NewSequence(this)
          .Append(
              _scrollRect->ScrollTo(AxisY, target, _scrollAnimationDuration).SetEase(_scrollAnimationEase))
          .Join(Tweens::Value<float>(bridge.Get(), from, target, _scrollAnimationDuration,
                                     [bridge](float value) {
                                       if (bridge) bridge->SetPercentAnimated(value);
                                     })
                    .SetEase(_scrollAnimationEase))
          .SetUnscaled()
          .OnComplete([this] { EndUnlock(true); });
}

void MapController::EndUnlock(bool runCallback) {
  _isAnimationPlaying = false;
  _animationSequence = {};
  _bridge = nullptr;
  if (_scrollRect) _scrollRect->SetEnabled(true);
  // The callback is taken out, and the flag cleared, before it runs, so it may start another
  // opening without its new callback being lost.
  const Action done = std::exchange(_onAnimationUnlockDone, nullptr);
  if (runCallback && done) done();
}

void MapController::OnScrolled(Vector2 position) {
  // Scroll changes caused by the new layout must not replace the position that the rotation is to
  // restore.
  if (!_isRotation) {
    _normalizedScrollPosition = position.y;
    Log::Info(Format("[CheckScroll] {0:N}", position.y));
  }
  SetCloudsPercent(position.y, /*animated=*/true);
}

void MapController::OnRotate(MirelScreenOrientation orientation, Action onDone) {
  _isRotation = true;
  for (const Ref<MapStageBridge>& bridge : _built.Bridges) {
    bridge->ApplyScrollRectValues(ViewHeight(), ContentHeight());
  }
  for (const Ref<MapNode>& node : _built.Nodes) node->OnOrientationChanged(orientation);
  _scrollRect->SetNormalizedPosition(AxisY, _normalizedScrollPosition);
  StartRoutine(FinishRotation(std::move(onDone)));
}

Routine MapController::FinishRotation(Action onDone) {
  // The position is set again after the next frame has ended, when the content and view have their
  // new sizes.
  co_await NextFrame();
  co_await EndOfFrame();
  _isRotation = false;
  _scrollRect->SetNormalizedPosition(AxisY, _normalizedScrollPosition);
  if (onDone) onDone();
}

void MapController::Clear() {
  if (_built.Objects.empty()) return;
  // Tweens stop before the objects they move are destroyed, and EndUnlock drops the waiting
  // callback.
  _animationSequence.Kill();
  _levelScroll.Kill();
  if (_isAnimationPlaying) EndUnlock(false);
  for (const Ref<MapStageBridge>& bridge : _built.Bridges) {
    if (bridge) bridge->CloseLogic();
  }
  for (const Ref<MapLevel>& level : _built.Levels) {
    if (level) level->CloseLogic();
  }
  for (const Ref<SceneObject>& object : _built.Objects) {
    if (!object) continue;
    // The background is reached through its element, so it is destroyed before the element is.
    if (const Ref<MapElementWithBackground> element = object->GetComponent<MapElementWithBackground>();
        element && !element->IsBackgroundObjectsOnlyHeight && element->BackgroundObjectsTransform) {
      element->BackgroundObjectsTransform->Owner().Destroy();
    }
    object->Destroy();
  }
  _built = {};
}

}  // namespace plumbay
