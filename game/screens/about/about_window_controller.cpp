/*
 * Runs the about window: it fills in the version before the window shows, opens links, and leaves
 * by one step or by two. The back key and the back button share one path, click sound included.
 */
#include "game/screens/about/about_window_controller.h"

#include "engine/base/files.h"
#include "engine/platform/application.h"
#include "game/screens/kit/screen_text.h"
#include "game/screens/settings/sheet_transitions.h"

namespace plumbay {

void AboutWindowController::OnSubscribe() {
  _manager->SetOnEscape(Guarded(this, [this] { OnBackButton(); }));
  _view->Content().OnSubscribe(*this);
}

void AboutWindowController::OnShow(bool playAnimation, Action onComplete) {
  _view->Content().SetVersionText(ScreenText("about_app_version", Application::Version()));
  AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
}

void AboutWindowController::OnLinkButton(const std::string& address) {
  _soundManager->PlayButtonClick();
  // An address with "://" in it is opened as it stands, while one like "pages/terms.html" is
  // joined to the shipped folder and becomes a file URL.
  const bool isUrl = address.find("://") != std::string::npos;
  Application::OpenUrl(isUrl ? address : Application::FileUrl(ShippedFolder() / address));
}

void AboutWindowController::OnBackButton() {
  _soundManager->PlayButtonClick();
  _manager->Back(SheetTransitions::Sideways(*_manager, MirelTransitionType::Back));
}

void AboutWindowController::OnDoneButton() {
  _soundManager->PlayButtonClick();
  // A count of 2 closes this window and the one directly beneath it.
  _manager->Back(/*count=*/2, SheetTransitions::Vertical(*_manager, MirelTransitionType::Back));
}

}  // namespace plumbay
