/*
 * Reports the way through the tutorial's pages to analytics: the first step on opening, each page
 * turn, and the confirmation at the end. Steps count from 1, and each report is skipped when the
 * settings or their tournament are missing, while closing goes ahead regardless.
 */
#include "modules/tournaments/ui/popups/tutorial_pop_up.h"

#include "modules/tournaments/analytics/tournaments_analytics.h"
#include "modules/tournaments/tournaments_controller.h"
#include "modules/tournaments/ui/controller/tournaments_ui_controller.h"

namespace plumbay {

using TournamentsAnalytics::CloseAction;
using TournamentsAnalytics::PopupType;

void TournamentsTutorialPopUpVc::OnOpen() {
  if (!IsValid()) return;
  TournamentsAnalytics::TournamentScreenWithStep(Settings().Tournament->Name(), PopupType::tr_onboarding,
                                                 Settings().Placement, 1);
}

void TournamentsTutorialPopUpVc::SendOnBoardingStep(int stepNumber, int fromStep) {
  // A turn sends two reports: from 2 to 3 gives continue_ with step 2, then the screen with step
  // 3; from 3 to 2 gives back with 3, then the screen with 2.
  if (stepNumber == fromStep || !IsValid()) return;
  const std::string& name = Settings().Tournament->Name();
  TournamentsAnalytics::TournamentScreenActionWithStep(
      name, PopupType::tr_onboarding, fromStep < stepNumber ? CloseAction::continue_ : CloseAction::back,
      fromStep);
  TournamentsAnalytics::TournamentScreenWithStep(name, PopupType::tr_onboarding, Settings().Placement,
                                                 stepNumber);
}

void TournamentsTutorialPopUpVc::ClosePopUp() {
  if (IsValid()) {
    // The last step equals the page count, so a tutorial of four pages reports ok with 4.
    TournamentsAnalytics::TournamentScreenActionWithStep(Settings().Tournament->Name(),
                                                         PopupType::tr_onboarding, CloseAction::ok,
                                                         static_cast<int>(Settings().Pages->Pages.size()));
  }
  SlidedPopUp::ClosePopUp();
}

void TournamentsTutorialPopUpVc::RequestButtonSound() {
  const TournamentsController* controller = TournamentsController::Instance();
  if (controller == nullptr || !controller->Data()) return;
  if (const auto ui = std::dynamic_pointer_cast<TournamentsUiController>(controller->Data()->UiController)) {
    ui->RequestClickSound();
  }
}

}  // namespace plumbay
