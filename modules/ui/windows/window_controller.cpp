#include "modules/ui/windows/window_controller.h"

namespace plumbay {

void PlainWindowController::Init(Ref<IWindowsManager> manager, Ref<AbstractWindowView> view,
                                 Ref<ILocalizationListener> localization) {
  Bind(std::move(manager), std::move(localization));
  _windowView = std::move(view);
  AdoptView(*_windowView);
  // The view thereby keeps the controller alive to the end of the frame in which both are unloaded, so a
  // controller may be unloaded from inside its own methods.
  _windowView->SetFinalizeCallback([self = _self.lock()] { self->OnFinalize(); });
  OnInit();
}

void PlainWindowController::ApplyLocalization(const std::string& languageCode) {
  IWindowController::ApplyLocalization(languageCode);
  OnLanguageChanged(languageCode);
}

void PlainWindowController::OnShow(bool playAnimation, Action onComplete) {
  _windowView->Show(playAnimation, std::move(onComplete));
}
void PlainWindowController::OnHide(bool playAnimation, Action onComplete) {
  _windowView->Hide(playAnimation, std::move(onComplete));
}

void PlainWindowController::StartInput() {
  OnSubscribe();
  _windowView->Subscribe();
}

void PlainWindowController::StopInput() {
  _windowView->Unsubscribe();
  OnUnsubscribe();
}

void PlainWindowController::ShowWindow(bool playAnimation, Action onComplete) {
  ApplyCurrentLanguage();
  OnShow(playAnimation, Guarded(this, [this, onComplete = std::move(onComplete)] {
           AfterShow();
           onComplete();
         }));
}

void PlainWindowController::TurnWindow(MirelScreenOrientation orientation) {
  OnOrientationChanged(orientation);
  const Ref<AbstractWindowView> view = _manager->GetView(ViewType());
  if (view != _windowView) SwapView(*view);
  view->OnOrientationChanged(orientation);
}

void PlainWindowController::SwapView(AbstractWindowView& view) {
  AnnounceView(view);
  const bool wasSubscribed = IsSubscribed();
  // Showing brings a view to the front, but this one may lie under a popup.
  const int place = _windowView->Owner().SiblingIndex();
  Unsubscribe();
  Hide(false, false, nullptr);
  _windowView = &view;
  AdoptView(view);
  Show(false, nullptr);
  view.Owner().SetSiblingIndex(place);
  if (wasSubscribed) Subscribe();
}

void PlainWindowController::DestroyWindow() {
  if (_windowView) _windowView->Unload();
}

}  // namespace plumbay
