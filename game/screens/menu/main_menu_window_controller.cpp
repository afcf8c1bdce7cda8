/*
 * Connects the main menu's view to the windows manager, the help desk and the settings. The
 * buttons are created once in OnInit, while OnSubscribe connects the presses and the back key. The
 * unread count is followed from OnShow until OnHide through a single connection.
 */
#include "game/screens/menu/main_menu_window_controller.h"

#include "game/screens/menu/main_menu_buttons.h"
#include "game/screens/settings/settings_window_controller.h"
#include "game/services/analytics/hexley_analytics.h"
#include "modules/core/application/application_utils.h"

namespace plumbay {

void MainMenuWindowController::OnInit() {
  // The provider is a temporary, which works because its callbacks are static functions. The
  // second argument lets the buttons play the view's fade and go on when it is done.
  _view->Buttons().CreateButtons(
      ButtonsConfigProviderMainMenu().GetButtonsConfig(),
      [view = _view](Action onComplete) { view->PlayHide(std::move(onComplete)); });
}

void MainMenuWindowController::OnSubscribe() {
  _manager->SetOnEscape(ApplicationUtils::GoToBackground);
  _view->SettingsButton().Subscribe(this, &MainMenuWindowController::OnSettings);
  _view->Buttons().Subscribe();
}

void MainMenuWindowController::OnShow(bool playAnimation, Action onComplete) {
  const auto helpDesk = ProjectContext::GetInstance<MirelHelpDesk>();
  helpDesk->RequestUnreadMessagesCount();
  // The count known now is shown at once, and the connection made below brings later ones.
  _view->SetUnreadMessageCount(helpDesk->MessagesCount());
  AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
  _unreadMessages = helpDesk->UpdateMessagesCount.Connect([this](int count) {
    if (_view) _view->SetUnreadMessageCount(count);
  });
}

void MainMenuWindowController::OnHide(bool playAnimation, Action onComplete) {
  // Dropped before the hiding starts, so no update reaches the view while it goes away.
  _unreadMessages.Disconnect();
  AbstractWindowController::OnHide(playAnimation, std::move(onComplete));
}

void MainMenuWindowController::OnSettings() {
  ProjectContext::GetInstance<SoundManager>()->PlayButtonClick();
  HexleyAnalytics::SendGScreenAction(GScreenName::main_screen, GScreenAction::settings);
  HexleyAnalytics::SendSettingsShowEvent(GScreenName::main_screen);
  OpenSettingsWindow(*_manager, GScreenName::main_screen);
}

}  // namespace plumbay
