// What stands between two stages of a map: a bridge with a lock showing the stage counter, and two groups of
// clouds that cover the path beyond it. The clouds follow the scroll only once the bridge is open: they part
// while the bridge rises from the bottom of the view and close again near its top. Behind the path lies a
// gradient with pieces along it, or one picture.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/easing.h"
#include "engine/tween/tween.h"
#include "modules/liveops/ui/map/map_elements.h"

namespace plumbay {

class AspectRatioFitter;
class CanvasGroup;
class UIGradient;

class LockerController : public UiComponent {
 public:
  enum class LockerState { None, Locked, Unlocked, Animation };
  enum class LockerAnimationState { None, Start, ArcY, ArcX, Alpha };
  using StepListener = std::function<void(LockerAnimationState)>;

  static void Describe(TypeBuilder<LockerController>& type);

  void Setup(bool isUnlocked, const std::string& text);
  // Ignored while a change runs; a lock already there completes at once.
  void SetState(bool isUnlocked, bool isAnimated, StepListener onStep = nullptr, Action onDone = nullptr);
  bool IsOnAnimation() const { return _state == LockerState::Animation; }
  LockerState State() const { return _state; }
  // Stops the running change where it is.
  void CloseLogic();
  const Ref<Text>& LockerText() const { return _lockerText; }

 protected:
  void OnDestroyed() override { CloseLogic(); }

 private:
  void SetStateSimple(LockerState target);
  void SetStateAnimated(LockerState target);
  void Step(LockerAnimationState step) const;

  Ref<Text> _lockerText;
  Ref<CanvasGroup> _lockerCG;
  Ref<RectTransform> _lockerArc;  // The shackle.
  float _lockerArcStartPosY = 0;
  float _lockerArcFinishPosY = 0;
  float _lockerArcDurationY = 0;
  float _lockerArcStartPosX = 0;
  float _lockerArcFinishPosX = 0;
  float _lockerArcDurationX = 0;
  float _lockerDurationAlpha = 0;
  Ease _easeMove = Ease::InOutQuad;
  Ease _easeAlpha = Ease::InOutQuad;
  Action _onAnimationDone;
  StepListener _onAnimationStep;
  LockerState _state = LockerState::None;
  Tween _sequence;
};

class CloudsController : public UiComponent {
 public:
  enum class ViewState { None, Locked, Mid, Unlocked };

  static void Describe(TypeBuilder<CloudsController>& type);

  void Setup(bool isUnlocked, bool isTablet, bool isLandscape, Color transparent, Color solid);
  void SetColors(Color transparent, Color solid) const;
  void SetState(bool isUnlocked) { _isUnlocked = isUnlocked; }
  // The top and bottom shares of the view for this kind of device.
  std::pair<float, float> GetScreenPercents() const;
  // Scroll positions at which the clouds are closed and open; both 0 on a map no taller than its view.
  void ApplyScrollRectValues(float viewHeight, float contentHeight, float selfPoint);
  void SetPercent(float percent, bool animated);
  float GetPos(bool isUnlocked) const;
  float SelectByDevice(float phone, float tablet, float tabletLandscape) const;
  void CloseLogic();
  ViewState State() const { return _viewState; }
  float TopPercent() const { return _topPercent; }
  float BottomPercent() const { return _bottomPercent; }
  // Where the left group stands; the right one mirrors it.
  float Position() const;

 protected:
  void OnDestroyed() override { CloseLogic(); }

 private:
  void MoveTo(float position, float seconds);

  Ref<RectTransform> _cloudsLeft;
  Ref<RectTransform> _cloudsRight;
  std::vector<Ref<Image>> _transparentClouds;
  std::vector<Ref<Image>> _solidClouds;
  float _lockedPos = 0;
  float _unlockedPosPhone = -72.5F;
  float _unlockedPosTablet = -100;
  float _unlockedPosTablet_Landscape = -163;
  float _percentScreenTopPhone = 0.06F;
  float _percentScreenBottomPhone = 1;
  float _percentScreenTopTablet = 0.04F;
  float _percentScreenBottomTablet = 1;
  float _percentScreenTopTabletLandscape = 0.04F;
  float _percentScreenBottomTabletLandscape = 1;
  bool _isUnlocked = false;
  bool _isTablet = false;
  bool _isLandscape = false;
  ViewState _viewState = ViewState::None;
  float _topPercent = 0;
  float _bottomPercent = 0;
  Tween _moveSequence;
};

class MapStageBridge : public MapElementWithBackground {
 public:
  enum class StageBridgeAnimationState { None, Start, LockerUnlock, LockerDone, Done };
  using StateListener = std::function<void(StageBridgeAnimationState)>;

  static void Describe(TypeBuilder<MapStageBridge>& type);

  void Setup(int id, const std::string& text, bool isUnlocked, bool isTablet, bool isLandscape,
             Color transparent, Color solid);
  void SetState(bool isUnlocked, bool isAnimated, StateListener onAnimationStateChanged = nullptr);
  void SetPercent(float percent, bool animated) const { _cloudsController->SetPercent(percent, animated); }
  void SetPercentAnimated(float percent) const { SetPercent(percent, true); }
  void ApplyScrollRectValues(float viewHeight, float contentHeight);
  void CloseLogic() const;
  RectTransform& RT() { return SelfRect(); }
  int ID() const { return _id; }
  bool IsUnlocked() const { return _isUnlocked; }
  const Ref<LockerController>& Locker() const { return _lockerController; }
  const Ref<CloudsController>& Clouds() const { return _cloudsController; }

 protected:
  void OnDestroyed() override { CloseLogic(); }

 private:
  void RunAnimation(bool isUnlocked);
  void Report(StageBridgeAnimationState state) const;

  Ref<LockerController> _lockerController;
  Ref<CloudsController> _cloudsController;
  bool _isUnlocked = false;
  bool _isTablet = false;
  bool _isLandscape = false;
  StateListener _onAnimationStateChanged;
  int _id = 0;  // The stage below the bridge.
};

// The column behind the path, built element by element as the map's column is.
class MapBackgroundController : public UiComponent {
 public:
  static void Describe(TypeBuilder<MapBackgroundController>& type);

  void Setup(MapType mapType, Color gradientTop, Color gradientBottom, const Ref<Sprite>& singleBack,
             Color backColor);
  void AddBackgroundElement(MapElementWithBackground& element);
  RectTransform& Holder() { return Rectangle(); }

 private:
  Ref<SceneObject> _gradientGO;
  Ref<UIGradient> _gradient;
  Ref<SceneObject> _backImageGO;
  Ref<Image> _backImageSprite;
  Ref<Image> _backImageColor;
  Ref<AspectRatioFitter> _ratioFitter;
  float _offset = 0;
};

constexpr auto NamesOf(LockerController::LockerState) {
  return NamesInOrder<LockerController::LockerState>("None", "Locked", "Unlocked", "Animation");
}
constexpr auto NamesOf(CloudsController::ViewState) {
  return NamesInOrder<CloudsController::ViewState>("None", "Locked", "Mid", "Unlocked");
}

}  // namespace plumbay
