#pragma once

#include "game/screens/buttons/buttons_controller.h"
#include "modules/ui/windows/window_view.h"
#include "modules/ui_elements/graphics/counter_badge.h"

namespace plumbay {

class MainMenuWindowView : public AbstractWindowView, public IShowAnimation {
 public:
  static void Describe(TypeBuilder<MainMenuWindowView>& type);

  ButtonsController& Buttons() const { return *_buttonsController; }
  MirelButton& SettingsButton() const { return *_settingsButton; }
  void SetUnreadMessageCount(int count) { _unreadBadge->SetCount(count); }

  void PlayShow(Action showLogic, Action onComplete) override;
  // The fade before a button's action; the window itself hides without one.
  void PlayHide(Action onComplete) { Fade(0, 1, std::move(onComplete)); }

 private:
  void OnUnsubscribe() override;
  void Fade(float from, float to, Action onComplete);

  Ref<ButtonsController> _buttonsController;
  Ref<MirelButton> _settingsButton;
  Ref<CounterBadge> _unreadBadge;
  Ref<Image> _fadeImage;  // Catches the pointer, so nothing is pressed twice.
};

}  // namespace plumbay
