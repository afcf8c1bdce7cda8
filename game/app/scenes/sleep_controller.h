#pragma once

#include "modules/wrappers/app/app_controller.h"

namespace plumbay {

class IConfigController;

// Sends a player who has been away for long back to the menu. Listens for as long as it lives.
class SleepController : public virtual Tracked {
 public:
  SleepController(Ref<IConfigController> config, IMirelAppController& app);

  // In seconds.
  int Timeout() const;

  bool EnableForceQuit = false;

 private:
  void OnAppStateChanged(MirelAppState state);

  Ref<IConfigController> _config;
  MirelAppState _previousState = MirelAppState::foreground;
  DateTime _enterInBackgroundTime;
};

}  // namespace plumbay
