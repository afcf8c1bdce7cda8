// Covers the screen until its owner closes it or the player goes back, from the template "ui/loading_screen".
#pragma once

#include "engine/ui/controls/button.h"
#include "modules/ui/windows/window_view_controller.h"

namespace plumbay {

class LoadingScreen : public AbstractWindowViewController, public IOpen<Action> {
 public:
  static void Describe(TypeBuilder<LoadingScreen>& type);

  std::string ScreenId() const override { return "loading_screen"; }
  // The action runs once, when the screen goes, however it was closed.
  void Open(const Action& screenClosed) override { _screenClosed = screenClosed; }

 private:
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void HideLogic(Action onComplete) override;
  void OnBackButtonPressed();

  Ref<Button> _backButton;
  Action _screenClosed;
};

}  // namespace plumbay
