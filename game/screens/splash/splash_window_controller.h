// The first window. It leads to the menu, or a new player straight into the tutorial, and never before the
// A/B groups are known, so that every later screen can rely on them.
#pragma once

#include "game/rules/constants.h"
#include "game/screens/splash/splash_window_view.h"
#include "modules/ui/windows/window_controller.h"

namespace plumbay {

class SplashWindowController : public AbstractWindowController<SplashWindowView> {
 public:
  std::string ScreenId() const override { return Constants::ScreenId::Splash; }

 private:
  void OnInit() override;
  void LoadLogic();
  static void LoadScene();
};

}  // namespace plumbay
