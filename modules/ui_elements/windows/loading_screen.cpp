/*
 * Sends the back button and the escape key to the same handler, which asks the manager to go back,
 * and tells the owner when the screen hides.
 */
#include "modules/ui_elements/windows/loading_screen.h"

#include "modules/ui/windows/windows_manager_interface.h"

namespace plumbay {

void LoadingScreen::Describe(TypeBuilder<LoadingScreen>& type) {
  type.Base<AbstractWindowViewController>().Field("backButton", &LoadingScreen::_backButton);
}

void LoadingScreen::OnSubscribe() {
  _backButton->Clicked.Add(this, &LoadingScreen::OnBackButtonPressed);
  _manager->SetOnEscape(Guarded(this, &LoadingScreen::OnBackButtonPressed));
}

void LoadingScreen::OnUnsubscribe() {
  _backButton->Clicked.Remove(this, &LoadingScreen::OnBackButtonPressed);
}

void LoadingScreen::HideLogic(Action onComplete) {
  // The field is emptied before the call, so a second hide, even one caused by the action itself,
  // finds nothing to run.
  if (const Action screenClosed = std::exchange(_screenClosed, nullptr)) screenClosed();
  AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void LoadingScreen::OnBackButtonPressed() { _manager->Back(); }

}  // namespace plumbay
