// Small pieces that several event screens and popups share: an award's picture with its loading shimmer and
// placeholder, a radial progress ring, the countdown text, and a popup body that fits the canvas width.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"

namespace plumbay {

class HorizontalLayoutGroup;
class ILiveOpsAwards;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
class WindowsManager;

// The body width of a live-ops popup: the canvas less `minIndent` on each side, at most `maxWidth`, set on
// `body`; `maxWidth`, and the body left alone, without a canvas.
float FitPopupWidth(RectTransform& body, const WindowsManager* windows, float maxWidth, float minIndent);

// An award's thumbnail from the awards module. The picture is asked for on Show and lent until Hide; one that
// arrives after Hide is handed straight back, so a closed popup holds no picture. Without an awards module
// the placeholder shows.
class LiveOpsAwardView : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsAwardView>& type);

  // In place of the awards module's manager.
  void UseAwards(std::shared_ptr<ILiveOpsAwards> awards) { _awards = std::move(awards); }
  void Show(std::uint32_t awardId);
  void Hide();
  bool IsShowingAward() const { return _isShowAward; }
  bool IsShowingPlaceholder() const { return _isShowPlaceholder; }
  bool IsShowingSkeleton() const { return _isShowSkeleton; }

 protected:
  void OnDestroyed() override { Hide(); }

 private:
  void ShowSkeleton();
  void HideSkeleton();
  void ShowPlaceholder();
  void ShowAward(const Ref<Sprite>& sprite);
  void ReleaseAward();
  void SetStub();

  std::shared_ptr<ILiveOpsAwards> _awards;
  std::shared_ptr<int> _request;  // A new one per Show, so that an answer to an earlier one is known.
  Ref<Sprite> _shownSprite;
  std::optional<Color> _stubTint;  // The picture's own colour, for the stub when the theme has none.
  Tween _skeletonTween;
  bool _isShowAward = false;
  bool _isShowPlaceholder = false;
  bool _isShowSkeleton = false;
  bool _isActive = false;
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

// A ring filled round from the loading bar's fill origin, with a dot at its start and one at its end.
class LiveOpsRadialProgressBar : public Behaviour {
 public:
  static constexpr float VisualProgressLimit = 0.975F;  // Short of full, the ring never looks closed.

  static void Describe(TypeBuilder<LiveOpsRadialProgressBar>& type);

  void SetActive(bool isActive);
  // Reads the direction and the start from the loading bar's fill, and turns both dots to the start.
  void Setup();
  // From 0 to 1; anything above the limit that is not full shows as the limit.
  void SetProgress(float value);
  // Degrees about z of the end of a fill of `amount`.
  float GetAngle(float amount) const;
  void SetColor(Color color, bool isFront);

 private:
  Ref<Image> _background;
  Ref<Image> _loadingBar;  // A radial fill.
  Ref<Image> _dotStatic;
  Ref<Image> _dotDynamic;
  bool _isClockwise = true;
  float _origin = 0;      // The fill origin: 0 bottom, 1 right, 2 top, 3 left.
  float _startAngle = 0;  // Degrees.
};

// A countdown to a moment, written while started whenever its text changes; once the moment has passed it
// stops, hides and calls back once.
class MirelTimer : public Behaviour {
 public:
  static void Describe(TypeBuilder<MirelTimer>& type);

  void StartTimer(DateTime targetTime, std::function<void()> callback);
  // Leaves the text and the plate as they are.
  void StopTimer() {
    _isStarted = false;
    _counting.Stop();
  }
  void Hide();
  void OnLocalizationChanged();
  bool IsStarted() const { return _isStarted; }

 protected:
  // The count stops while the timer is off, and goes on from the time left when it is on again.
  void OnEnabled() override;
  void OnDisabled() override { _counting.Stop(); }

 private:
  Routine CountDown();
  void ShowObjects(bool shown);
  void Relayout();
  void WriteText();

  Ref<Text> remainingTimeText;
  Ref<RectTransform> timerLayout;
  Ref<HorizontalLayoutGroup> _layoutGroup;      // Found among the children when unset.
  std::vector<Ref<SceneObject>> _timerObjects;  // Shown only while counting.
  std::function<void()> _callback;
  bool _isStarted = false;
  DateTime _targetTime;
  RoutineHandle _counting;
};

// A popup body as wide as the canvas allows and as tall as its fixed parts and what it holds.
class LiveOpsPopupDynamicConfigurator : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsPopupDynamicConfigurator>& type);

  void ConfigureWidth(const WindowsManager* windows);
  void ConfigureHeight(float dynamicHeight);
  float Width() const { return _width; }
  float Height() const { return _height; }

 private:
  Ref<RectTransform> _popupRt;
  float _minIndent = 16;  // Canvas units.
  float _maxWidth = 327;
  float _staticHeight = 0;
  float _width = 327;
  float _height = 0;
};

}  // namespace plumbay
