/*
 * Fetches the sound controller on creation, starts each showing at the page named in the settings,
 * and plays the click that the paged pop-up asks for.
 */
#include "modules/dailychallenge/ui/daily_challenge_tutorial_window.h"

#include "engine/base/type_table.h"
#include "modules/dailychallenge/controller/daily_challenge_context.h"
#include "modules/dailychallenge/sounds/daily_challenge_sound_controller.h"

namespace plumbay {

void DailyChallengeTutorialWindow::Describe(TypeBuilder<DailyChallengeTutorialWindow>& type) {
  type.Base<SlidedPopUp>();
}

void DailyChallengeTutorialWindow::OnInit() {
  _sounds = DailyChallengeContext::GetInstance<DailyChallengeSoundController>();
}

void DailyChallengeTutorialWindow::ShowLogic(Action onComplete) {
  SlidedPopUp::ShowLogic(std::move(onComplete));
  // Invalid settings leave the page as the base's show left it.
  if (IsSettingsValid()) Snap(Settings().CurrentPage);
}

void DailyChallengeTutorialWindow::RequestButtonSound() {
  // Without a sound controller in the context the buttons stay silent.
  if (_sounds) _sounds->PlaySound(DailyChallengeSoundType::Click);
}

}  // namespace plumbay
