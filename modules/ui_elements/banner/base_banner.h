// A small panel that a feature shows on a screen. This keeps its state and brings it in and out; the feature
// derives from BaseBanner and says which state applies and what the panel displays. "ui/banner" is a card to
// start from.
#pragma once

#include "modules/ui_elements/banner/banner_animation.h"

namespace plumbay {

enum class BannerState { None = 0, Hidden = 1, Active = 4, Loading = 5, ActiveStub = 6 };

class Banner : public Behaviour {
 public:
  static void Describe(TypeBuilder<Banner>& type);

  Ref<SceneObject> GetRoot() const { return _rootBannerObject ? _rootBannerObject : &Owner(); }
  const Ref<CanvasGroup>& GetCanvasGroup() const { return _canvasGroup; }
  BannerState State() const { return _state; }

  // Comes before everything else. Null stands for the default animation.
  void Initialize(std::shared_ptr<IBannerAnimation> animation = nullptr);
  // The screen that holds the banner calls these as it is itself shown, hidden and given input.
  void Show();
  void Hide();
  void Subscribe();
  void Unsubscribe();
  virtual void FocusChanged(bool /*state*/) {}

  // The callback does not run for the present state, nor for Loading, which leaves the panel as it is.
  // Throws for None.
  void SetBannerState(BannerState state, bool animated, Action callback = {});

 protected:
  virtual bool CanSubscribe() const { return !_isSubscribed; }
  virtual void OnStateUpdated() {}
  virtual void OnShow() { UpdateBannerState(); }
  virtual void OnInitialize() = 0;
  virtual void OnBecomeVisible() = 0;
  virtual void OnSubscribe() = 0;
  virtual void OnUnsubscribe() = 0;
  virtual void OnFocused() = 0;
  virtual void UpdateBannerState() = 0;

  void OnEnabled() override;
  void OnFocusChanged(bool hasFocus) override;

  std::shared_ptr<IBannerAnimation> _animation;

 private:
  virtual bool HasView() const = 0;

  Ref<SceneObject> _rootBannerObject;
  Ref<CanvasGroup> _canvasGroup;
  BannerState _state = BannerState::None;
  bool _isSubscribed = false;
  bool _isShown = false;
};

// The view may arrive late, as one from a downloaded bundle does.
template <class View>
class BaseBanner : public Banner {
 public:
  static void Describe(TypeBuilder<BaseBanner>& type) {
    type.template Base<Banner>().OptionalField("view", &BaseBanner::_bannerView);
  }

 protected:
  Ref<View> _bannerView;

 private:
  bool HasView() const final { return static_cast<bool>(_bannerView); }
};

}  // namespace plumbay
