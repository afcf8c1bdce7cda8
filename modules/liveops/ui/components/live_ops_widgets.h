// Small pieces that several event screens and popups share: an award's picture with its loading shimmer and
// placeholder, a radial progress ring, the countdown text, and a popup body that fits the canvas width.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace plumbay {

class HorizontalLayoutGroup;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Text;

class LiveOpsAwardView : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsAwardView>& type);

 private:
  bool _setAward = true;  // When false the view is not in use and does nothing.
  Ref<Image> _awardImage;
  Ref<Image> _noWifiIcon;
  Ref<Image> _skeletonImage;
  Ref<Image> _skeletonMask;
  Ref<Sprite> _stubSprite;
  float _stubPPUMultiplier = 1;
  std::string _stubColor;       // Theme key of the placeholder's colour.
  float _animationOffset = 20;  // Canvas units the shimmer travels beyond the picture.
};

class LiveOpsRadialProgressBar : public Behaviour {
 public:
  static constexpr float VisualProgressLimit = 0.975F;  // Short of full, the ring never looks closed.
  // The front is the ring and both dots.
  void SetColor(Color color, bool isFront) const;
  float FillAmount() const;

  static void Describe(TypeBuilder<LiveOpsRadialProgressBar>& type);

  void SetActive(bool isActive) const;
  // Reads the fill's direction and origin, and turns both dots to where the fill starts.
  void Setup();
  void SetProgress(float value) const;
  // Degrees about z.
  float GetAngle(float amount) const;

 private:
  Ref<Image> _background;
  Ref<Image> _loadingBar;  // A radial fill.
  Ref<Image> _dotStatic;
  Ref<Image> _dotDynamic;
  bool _isClockwise = true;
  int _origin = 0;
  float _startAngle = 0;
};

class MirelTimer : public Behaviour {
 public:
  static void Describe(TypeBuilder<MirelTimer>& type);

  // Counts down to the live-ops time given; past it, hides itself and calls back once.
  void StartTimer(DateTime targetTime, Action callback);
  void StopTimer() { _isStarted = false; }
  void Hide() const;
  bool IsStarted() const { return _isStarted; }

 private:
  void OnUpdate() override;
  void ShowObjects(bool show) const;
  void WriteText() const;

  Ref<Text> remainingTimeText;
  Ref<RectTransform> timerLayout;
  Ref<HorizontalLayoutGroup> _layoutGroup;      // Found among the children when unset.
  std::vector<Ref<SceneObject>> _timerObjects;  // Shown only while counting.
  Action _callback;
  bool _isStarted = false;
  DateTime _targetTime;
};

class LiveOpsPopupDynamicConfigurator : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsPopupDynamicConfigurator>& type);

 private:
  Ref<RectTransform> _popupRt;
  float _minIndent = 16;  // Canvas units.
  float _maxWidth = 327;
  float _staticHeight = 0;
};

}  // namespace plumbay
