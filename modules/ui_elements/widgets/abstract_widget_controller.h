// A piece that a feature lends to a screen, which decides when it is shown and when its animation plays.
#pragma once

#include <any>

#include "engine/ui/canvas/canvas_group.h"

namespace plumbay {

// Whether a widget's animation plays by itself or together with those of the others.
enum class WidgetAnimationType : uint8_t { Isolated, Shared };

class AbstractWidgetController : public Behaviour {
 public:
  Event<> OnShow;
  Event<> OnHide;

  WidgetAnimationType AnimationType = WidgetAnimationType::Isolated;
  bool HasAnimation = false;
  bool IsNeedFocusForAnimation = false;

  virtual Ref<CanvasGroup> Group() const = 0;
  virtual Ref<RectTransform> ContentParent() const = 0;

  virtual void Subscribe() = 0;
  virtual void Unsubscribe() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;

  virtual void Init() {}
  virtual void Initialize(const std::any& /*data*/) { Init(); }
  virtual void OnOrientationChanged() {}
  virtual void LaunchAnimation(const Action& onComplete) {
    if (onComplete) onComplete();
  }
  // Whether it is to be visible when its screen appears.
  virtual bool GetWidgetStateOnShow() const { return true; }
};

}  // namespace plumbay
