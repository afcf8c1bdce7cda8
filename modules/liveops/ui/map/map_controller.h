// The one object a map screen talks to: it builds and clears the map, sets levels' states, scrolls to a level
// or a bridge within the band of a stage, opens a bridge with a scroll, and lets the clouds follow the
// scroll. Scroll positions are the scroll view's normalized vertical position, 0 at the bottom; on a map no
// taller than its view every position is 0.
//
// While a bridge opens the player cannot scroll, and a second opening is refused. Opening a bridge that is
// open already completes at once, and clearing the map ends a running opening, so scrolling is never left
// off.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween.h"
#include "modules/liveops/ui/map/map_builder.h"

namespace plumbay {

class MapController : public Behaviour {
 public:
  static void Describe(TypeBuilder<MapController>& type);

  void CreateMap(const MapBuildSettings& settings, MapLevel::ClickCallback onClick, bool isTablet,
                 bool isLandscape);
  // Indices out of range change nothing, and run no callback.
  void SetLevelState(int levelIndex, MapLevelStateType state, bool isAnimated,
                     Action onAnimationDone = nullptr);
  void SetLevelProgress(int levelIndex, float progress, MapLevelStateType state);
  void GoToLevel(int index, int stage, bool isAnimated, Action onDone = nullptr);
  void GoToBridge(int index);
  float GetBridgeY(int stage) const;
  bool IsUnlockAnimation(int bridgeIndex) const;
  bool RunUnlockAnimation(int bridgeIndex, Action onDone);
  bool IsAnimationPlaying() const { return _isAnimationPlaying; }
  Ref<MapStageBridge> GetBridgeByIndex(int index) const;
  int LevelsCount() const { return static_cast<int>(_built.Levels.size()); }
  const BuiltMap& Map() const { return _built; }
  void OnRotate(MirelScreenOrientation orientation, Action onDone);
  void Clear();
  const Ref<ScrollView>& Scroll() const { return _scrollRect; }

 protected:
  void OnDestroyed() override { Clear(); }

 private:
  float ViewHeight() const;
  float ContentHeight() const;
  // An offset of the content's bottom as a scroll position.
  float ToPosition(float offset) const;
  void SetScrollPosition(float position);
  void SetCloudsPercent(float percent, bool animated) const;
  void OnScrolled(Vector2 position);
  void BeginUnlockScroll();
  void EndUnlock(bool runCallback);
  Routine FinishRotation(Action onDone);

  float _scrollAnimationDuration = 1.5F;
  Ease _scrollAnimationEase = Ease::InOutCubic;
  Ref<LiveOpsMapBuilder> _builder;
  Ref<MapVisualSettings> _visualSettings;
  Ref<RectTransform> _holder;
  Ref<MapBackgroundController> _background;
  Ref<ScrollView> _scrollRect;

  bool _isAnimationPlaying = false;
  Action _onAnimationUnlockDone;
  Tween _animationSequence;
  Tween _levelScroll;
  float _bridgePosTopY = 0;
  Ref<MapStageBridge> _bridge;
  bool _isSubscribed = false;
  BuiltMap _built;
  float _normalizedScrollPosition = 0;
  bool _isRotation = false;
};

}  // namespace plumbay
