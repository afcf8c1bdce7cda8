// Opens from the settings, and always lies on them: back returns there, and done closes both.
#pragma once

#include "game/rules/constants.h"
#include "game/screens/about/about_content.h"
#include "game/services/sound/sound_manager.h"
#include "modules/core/context/project_context.h"
#include "modules/ui/windows/window_controller.h"

namespace plumbay {

class AboutWindowController : public AbstractWindowController<AboutWindowView> {
 public:
  std::string ScreenId() const override { return Constants::ScreenId::About; }

  void OnLinkButton(const std::string& address);
  void OnBackButton();
  void OnDoneButton();

 private:
  void OnSubscribe() override;
  void OnUnsubscribe() override { _manager->SetOnEscape(nullptr); }
  void OnShow(bool playAnimation, Action onComplete) override;

  Service<SoundManager> _soundManager = ProjectContext::GetInstance<SoundManager>();
};

}  // namespace plumbay
