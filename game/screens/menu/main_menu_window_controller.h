// The level button, the way to the settings, and the count of unread replies from the help desk. The back key
// sends the game to the background and never closes the menu.
#pragma once

#include "game/rules/constants.h"
#include "game/screens/menu/main_menu_window_view.h"
#include "modules/ui/windows/window_controller.h"

namespace plumbay {

class MainMenuWindowController : public AbstractWindowController<MainMenuWindowView> {
 public:
  std::string ScreenId() const override { return Constants::ScreenId::MainScreen; }

 private:
  void OnInit() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override { _manager->SetOnEscape(nullptr); }
  void OnShow(bool playAnimation, Action onComplete) override;
  void OnHide(bool playAnimation, Action onComplete) override;

  void OnSettings();

  Connection _unreadMessages;
};

}  // namespace plumbay
