// Lasts for the whole run. Tells the native side which screen is showing, and passes the back key on to a
// window manager that does not read it itself.
#pragma once

#include "modules/core/context/service.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/wrappers/app/app_controller.h"

namespace plumbay {

// Beside a window manager: takes the back key from the resolver.
class TemplateBackButtonListener : public Behaviour, public IBackButtonListener {};

class WindowsManagersResolver : public Behaviour {
 public:
  void Initialize(Service<IMirelUtils> utils, IMirelAppController& app);
  void SetActiveScreenToModule(std::string screenId);
  void OnOpenWindow(const WindowsManager& windowsManager);

 private:
  void OnUpdate() override;
  void OnAppStateChanged(MirelAppState state);

  Ref<TemplateBackButtonListener> _actualBackButtonListener;
  Service<IMirelUtils> _mirelUtils;
  std::string _lastRegisteredScreenId;
};

}  // namespace plumbay
