// Small pieces that several event screens and popups share: an award's picture with its loading shimmer and
// placeholder, a radial progress ring, the countdown text, and a popup body that fits the canvas width.
#pragma once

#include <string>
#include <vector>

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

  static void Describe(TypeBuilder<LiveOpsRadialProgressBar>& type);

 private:
  Ref<Image> _background;
  Ref<Image> _loadingBar;  // A radial fill.
  Ref<Image> _dotStatic;
  Ref<Image> _dotDynamic;
};

class MirelTimer : public Behaviour {
 public:
  static void Describe(TypeBuilder<MirelTimer>& type);

 private:
  Ref<Text> remainingTimeText;
  Ref<RectTransform> timerLayout;
  Ref<HorizontalLayoutGroup> _layoutGroup;      // Found among the children when unset.
  std::vector<Ref<SceneObject>> _timerObjects;  // Shown only while counting.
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
