/*
 * Implements the window that is its own view, so showing and hiding switch its scene object on and
 * off directly. Init binds the manager, finds the animations and then calls OnInit, where a
 * subclass can already use both.
 */
#include "modules/ui/windows/window_view_controller.h"

namespace plumbay {

void AbstractWindowViewController::Describe(TypeBuilder<AbstractWindowViewController>& type) {
  type.Base<WindowRoot>();
}

void AbstractWindowViewController::Init(Ref<IWindowsManager> manager, Ref<AbstractWindowView> /*view*/,
                                        Ref<ILocalizationListener> localization) {
  Bind(std::move(manager), std::move(localization));
  InitShowHideAnimations();
  OnInit();
}

void AbstractWindowViewController::InitShowHideAnimations() {
  ShowAnimation = GetComponent<IShowAnimation>();
  HideAnimation = GetComponent<IHideAnimation>();
}

void AbstractWindowViewController::ShowLogic(Action onComplete) {
  Owner().SetActive(true);
  Owner().SetAsLastSibling();
  onComplete();
}

void AbstractWindowViewController::HideLogic(Action onComplete) {
  Owner().SetActive(false);
  onComplete();
}

void AbstractWindowViewController::StartInput() {
  SetRaycasterEnabled(true);
  OnSubscribe();
}

void AbstractWindowViewController::StopInput() {
  SetRaycasterEnabled(false);
  OnUnsubscribe();
}

void AbstractWindowViewController::ShowWindow(bool playAnimation, Action onComplete) {
  ApplySafeArea();
  // The language is applied once the object is active and before AfterShow, so that hook sees the
  // window already mirrored if need be. With an animation, this whole step runs when the animation
  // asks for it, and the caller's completion goes to the animation instead of next.
  const auto showThen = [this](Action next) {
    ShowLogic(Guarded(this, [this, next = std::move(next)] {
      ApplyCurrentLanguage();
      AfterShow();
      next();
    }));
  };
  if (!playAnimation || !ShowAnimation) return showThen(std::move(onComplete));
  ShowAnimation->PlayShow(Guarded(this, [showThen] { showThen([] {}); }), std::move(onComplete));
}

void AbstractWindowViewController::HideWindow(bool playAnimation, Action onComplete) {
  if (!playAnimation || !HideAnimation) return HideLogic(std::move(onComplete));
  // HideLogic gets an empty step, because the animation itself reports the end.
  HideAnimation->PlayHide(Guarded(this, [this] { HideLogic([] {}); }), std::move(onComplete));
}

}  // namespace plumbay
