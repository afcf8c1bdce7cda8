// The pop-up that explains the daily challenge in a few pages, opened once, after the calendar's first
// showing. The paged pop-up of the common elements turns its pages; this adds the module's sound and the page
// it starts on.
#pragma once

#include "modules/core/context/service.h"
#include "modules/ui_elements/paged_popup/slided_pop_up.h"

namespace plumbay {

class DailyChallengeSoundController;

struct DailyChallengeTutorialWindowSettings : PagesSettings {
  int CurrentPage = 0;
};

class DailyChallengeTutorialWindow : public SlidedPopUpVc<DailyChallengeTutorialWindowSettings> {
 public:
  static void Describe(TypeBuilder<DailyChallengeTutorialWindow>& type);

  std::string ScreenId() const override { return "dc_tutorial"; }

 private:
  void OnInit() override;
  void ShowLogic(Action onComplete) override;
  void RequestButtonSound() override;
  // The tutorial reports no steps.
  void SendOnBoardingStep(int /*stepNumber*/, int /*fromPage*/) override {}

  Service<DailyChallengeSoundController> _sounds;
};

}  // namespace plumbay
