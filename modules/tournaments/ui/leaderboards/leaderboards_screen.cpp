/*
 * Drives a boards window from opening to closing, for both the full-screen and the modal view.
 * Open stores the settings, OnShow fills the view from them, reports the opening and may send a
 * refresh request, and OnHide drops them again. OnSubscribe connects the buttons and also carries
 * out whatever a failed refresh left in _action, so that field links OnRefreshed with later
 * subscriptions. The two concrete controllers at the end add only what differs: how the back
 * button leaves, and what the play button does.
 */
#include "modules/tournaments/ui/leaderboards/leaderboards_screen.h"

#include "engine/ui/canvas/screen_space.h"
#include "modules/core/frame/routine_manager.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/tournaments/model/tournament_event.h"
#include "modules/tournaments/tournaments_controller.h"
#include "modules/tournaments/ui/controller/tournaments_ui_controller.h"
#include "modules/ui/transitions/modal_transitions.h"

namespace plumbay {

using TournamentsAnalytics::CloseAction;
using TournamentsAnalytics::PopupType;

template <class View>
TournamentsLeaderboardsScreenControllerBase<View>::TournamentsLeaderboardsScreenControllerBase()
    : _controller(TournamentsController::Instance()) {}

// False before Open and again after OnHide; the report methods then send nothing.
template <class View>
bool TournamentsLeaderboardsScreenControllerBase<View>::IsSettingsValid() const {
  return _settings && _settings->Tournament && _settings->Tournament->HasLeaderboards();
}

// Null without a controller, without its data, or when the data holds another kind of UI
// controller, so callers test the result each time.
template <class View>
std::shared_ptr<TournamentsUiController> TournamentsLeaderboardsScreenControllerBase<View>::Ui() const {
  if (!_controller || !_controller->Data()) return nullptr;
  return std::dynamic_pointer_cast<TournamentsUiController>(_controller->Data()->UiController);
}

template <class View>
void TournamentsLeaderboardsScreenControllerBase<View>::RequestClickSound() const {
  if (const auto ui = Ui()) ui->RequestClickSound();
}

template <class View>
void TournamentsLeaderboardsScreenControllerBase<View>::ReportOpen() const {
  if (!IsSettingsValid()) return;
  TournamentsAnalytics::TournamentScreen(_settings->Tournament->Name(), _leaderboardsType,
                                         _settings->Placement, "-1");
}

template <class View>
void TournamentsLeaderboardsScreenControllerBase<View>::ReportAction(CloseAction action) const {
  if (!IsSettingsValid()) return;
  TournamentsAnalytics::TournamentScreenAction(_settings->Tournament->Name(), _leaderboardsType, action);
}

// Reads _settings unchecked; OnShow calls it only after IsSettingsValid has passed.
template <class View>
void TournamentsLeaderboardsScreenControllerBase<View>::MarkLeaderboardsVisited() {
  TournamentEvent& tournament = *_settings->Tournament;
  tournament.Data().SetVisitedLeaderboards(true, tournament.Leaderboards().size());
}

template <class View>
void TournamentsLeaderboardsScreenControllerBase<View>::OnShow(bool playAnimation, Action onComplete) {
  if (!IsSettingsValid()) {
    // Dropping half-filled settings keeps later reports silent. The window still opens, but with
    // no board, request or update handler.
    _settings.reset();
    AbstractWindowController<View>::OnShow(playAnimation, std::move(onComplete));
    return;
  }
  const std::shared_ptr<TournamentEvent> tournament = _settings->Tournament;
  tournament->Data().SetVisitedTournamentScreen(true);
  AbstractWindowController<View>::OnShow(playAnimation, std::move(onComplete));
  MarkLeaderboardsVisited();
  this->_view->ConfigureView(tournament);
  // Must be set before ReportOpen, which sends it. With several boards the first tab counts as
  // open, the same value OnTabButton gives for index 0.
  _leaderboardsType =
      tournament->Leaderboards().size() == 1 ? PopupType::tr_screen : PopupType::tr_screen_sum_tab;
  ReportOpen();
  if (_settings->SendRequest && _controller && _controller->BackendController()) {
    _controller->BackendController()->RequestTournamentInfo(
        RequestReason::click, Guarded(this, [this](bool success) { OnRefreshed(success); }));
  }
  if (_controller) {
    // Removing first leaves one handler even if OnShow runs twice without an OnHide between.
    _controller->TournamentUpdated.RemoveAll(this);
    _controller->TournamentUpdated.Add(this, [this] { OnTournamentUpdated(); });
  }
}

template <class View>
void TournamentsLeaderboardsScreenControllerBase<View>::OnSubscribe() {
  this->_view->SubscribeButtons([this] { OnBackButton(); }, [this] { OnInfoButton(); },
                                [this](const Ref<RectTransform>& button) { OnPlayButton(button); });
  this->_view->TabClicked.Add(this, [this](int index) { OnTabButton(index); });
  // The back key shares the button's handler, so it also clicks and is reported.
  this->_manager->SetOnEscape([this] { OnBackButton(); });
  // The exchange clears _action as it reads it, so a pending step runs once. After a failure under
  // another window, the first subscription finds ShowFailPopUp, shows the alert and stores Close;
  // the next one, when the alert has gone, finds Close and leaves.
  switch (std::exchange(_action, ActionAfterRequest::None)) {
    case ActionAfterRequest::Close:
      // Waits a frame so that the window is not closed from inside its own subscription.
      _later.StartOn(*RoutineManager::Instance(), CallAfterFrames(1, [this] { this->_manager->Back(); }));
      break;
    case ActionAfterRequest::ShowFailPopUp:
      _action = ActionAfterRequest::Close;
      _later.StartOn(*RoutineManager::Instance(), CallAfterFrames(1, [this] {
        if (const auto ui = Ui()) ui->ShowPopUp_Internal(PopUpType::LeaderboardUpdateFail);
      }));
      break;
    case ActionAfterRequest::None:
      break;
  }
  TryShowTutorial();
}

template <class View>
void TournamentsLeaderboardsScreenControllerBase<View>::TryShowTutorial() {
  // The routine holds its own pointer to the UI controller and does not touch this window.
  const auto ui = Ui();
  // After the screen has settled, so that the tutorial lies over it.
  if (ui && !ui->IsTutorialPopUpShown())
    _later.StartOn(*RoutineManager::Instance(), CallAfterFrames(1, [ui] { ui->ShowTutorialPopUp(); }));
}

template <class View>
void TournamentsLeaderboardsScreenControllerBase<View>::OnRefreshed(bool success) {
  // A success needs no step here: the boards are redrawn from OnTournamentUpdated. A window
  // already hidden ignores the failure.
  if (success || !this->IsShown()) return;
  if (this->IsSubscribed()) {
    // Stored before the alert opens, so that it is in place when this window is subscribed again.
    _action = ActionAfterRequest::Close;
    if (const auto ui = Ui()) ui->ShowPopUp_Internal(PopUpType::LeaderboardUpdateFail);
  } else {
    _action = ActionAfterRequest::ShowFailPopUp;  // Once the window covering this one has gone.
  }
}

template <class View>
void TournamentsLeaderboardsScreenControllerBase<View>::OnTournamentUpdated() {
  if (_controller && _controller->EventController()->HasTournament()) {
    this->_view->UpdateLeaderboards();
    return;
  }
  // The tournament is gone, so the window leaves. The report comes before Back because OnHide
  // drops the settings, and without them ReportAction does nothing.
  ReportAction(CloseAction::close);
  this->_manager->Back();
}

template <class View>
void TournamentsLeaderboardsScreenControllerBase<View>::OnBackButton() {
  RequestClickSound();
  OnBackButtonLogic();
}

template <class View>
void TournamentsLeaderboardsScreenControllerBase<View>::OnInfoButton() {
  ReportAction(CloseAction::info);
  RequestClickSound();
  if (const auto ui = Ui()) ui->ShowTutorialPopUp();
}

template <class View>
void TournamentsLeaderboardsScreenControllerBase<View>::OnTabButton(int index) {
  // Index 0 is the sum tab, any other index the best tab. A tab change is reported as another
  // opening, under the new type.
  _leaderboardsType = index != 0 ? PopupType::tr_screen_best_tab : PopupType::tr_screen_sum_tab;
  ReportOpen();
  RequestClickSound();
}

template <class View>
void TournamentsLeaderboardsScreenControllerBase<View>::OnHide(bool playAnimation, Action onComplete) {
  if (_controller) _controller->TournamentUpdated.RemoveAll(this);
  _settings.reset();
  // A Close left over here would shut the window at its next opening.
  _action = ActionAfterRequest::None;
  AbstractWindowController<View>::OnHide(playAnimation, std::move(onComplete));
}

template <class View>
void TournamentsLeaderboardsScreenControllerBase<View>::ProceedTournamentFinished(Action callback) {
  // Drops a pending close or alert, so that a subscription during the finish does not act on it.
  _action = ActionAfterRequest::None;
  this->_manager->SetOnEscape([] {});  // The back key stops with the buttons.
  this->_view->FinishTournament(std::move(callback));
}

template <class View>
void TournamentsLeaderboardsScreenControllerBase<View>::SetParticleScale(float particlesReferenceLossyScale) {
  this->_view->SetParticleScale(particlesReferenceLossyScale);
}

template <class View>
void TournamentsLeaderboardsScreenControllerBase<View>::SetParticleGravityModifierMultiplier(
    float particlesReferenceLossyScale) {
  this->_view->SetParticleGravityModifierMultiplier(particlesReferenceLossyScale);
}

// The template bodies live in this source file, so each view type a controller uses has to be
// instantiated here; a new one without its line fails to link.
template class TournamentsLeaderboardsScreenControllerBase<TournamentsLeaderboardsScreenView>;
template class TournamentsLeaderboardsScreenControllerBase<TournamentsLeaderboardsModalScreenView>;

// These controllers are not templates, so inherited members need no "this->" as they do in the
// base above.
void TournamentsLeaderboardsScreenController::OnBackButtonLogic() {
  ReportAction(CloseAction::back);
  _manager->Back();
}

void TournamentsLeaderboardsScreenController::OnPlayButton(const Ref<RectTransform>& button) {
  ReportAction(CloseAction::play);
  RequestClickSound();
  // Without a button rectangle no level is requested, though the report and the click have already
  // gone out. The window is not closed from here.
  if (_controller && _controller->Data() && button)
    _controller->Data()->AppStateSender->PlayLevelRequested(ScreenSpace::BoundsOf(*button));
}

// Static, so the transition can be had without a controller; the device kind is read at the time
// of the call.
WindowTransition TournamentsLeaderboardsModalScreenController::GetCloseTransition() {
  if (ScreenUtils::IsTablet())
    return std::make_shared<ModalWindowTransition>(MirelTransitionType::Back, ModalOpenType::New);
  return std::make_shared<WindowSwipeTransitionBack>(VSwipeAnimationType::DownUp, CloseSeconds);
}

// Leaving the modal window counts as done rather than back, and it passes its own transition
// instead of the manager's default.
void TournamentsLeaderboardsModalScreenController::OnBackButtonLogic() {
  ReportAction(CloseAction::done);
  _manager->Back(GetCloseTransition());
}

}  // namespace plumbay
