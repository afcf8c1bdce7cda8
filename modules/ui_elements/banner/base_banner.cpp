/*
 * Keeps a banner's state and its shown and subscribed flags, and turns calls from the screen into
 * the hooks of the derived class. SetBannerState records a new state, drives the animation and
 * then calls OnStateUpdated, while a Hide without a view only records Hidden.
 */
#include "modules/ui_elements/banner/base_banner.h"

namespace plumbay {

void Banner::Describe(TypeBuilder<Banner>& type) {
  type.Base<Behaviour>()
      .OptionalField("root", &Banner::_rootBannerObject)
      .OptionalField("canvasGroup", &Banner::_canvasGroup);
}

void Banner::Initialize(std::shared_ptr<IBannerAnimation> animation) {
  _animation =
      animation ? std::move(animation) : std::make_shared<DefaultBannerAnimation>(GetRoot(), _canvasGroup);
  OnInitialize();
}

void Banner::Show() {
  _isShown = true;
  OnShow();
}

void Banner::Hide() {
  _isShown = false;
  // Needed even when the state is Hidden already: SetBannerState then returns at once and would
  // leave an animated hide still running.
  _animation->DoFinalize();
  if (HasView()) {
    SetBannerState(BannerState::Hidden, /*animated=*/false);
  } else {
    _state = BannerState::Hidden;
  }
}

void Banner::Subscribe() {
  if (!CanSubscribe()) return;
  _isSubscribed = true;
  OnSubscribe();
}

void Banner::Unsubscribe() {
  if (std::exchange(_isSubscribed, false)) OnUnsubscribe();
}

void Banner::SetBannerState(BannerState state, bool animated, Action callback) {
  // The state is stored first, so a callback that runs at once already reads the new one from
  // State().
  if (std::exchange(_state, state) == state) return;
  switch (state) {
    case BannerState::Hidden:
      _animation->Hide(animated, std::move(callback));
      break;
    case BannerState::Active:
    case BannerState::ActiveStub:
      _animation->Show(animated, std::move(callback));
      break;
    case BannerState::Loading:
      break;
    default:
      throw std::out_of_range("state: " + std::to_string(static_cast<int>(state)));
  }
  OnStateUpdated();
}

void Banner::OnEnabled() {
  if (_isShown) OnBecomeVisible();
}

void Banner::OnFocusChanged(bool hasFocus) {
  if (hasFocus && _isSubscribed) OnFocused();
}

}  // namespace plumbay
