/*
 * Drives the win screen's tournament card from the current tournament. Init hands the texts and
 * the tournaments controller to the parts, and SetWidgetConfiguration then picks the classic or
 * the newer form. Show and later TournamentUpdated events lead to UpdateTournamentStats, which
 * picks one part, fills it, sizes the card and finally reports to the screen. The part states are
 * swapped through ITournamentsWidgetState, while the animated part also sends its animation and
 * end events through this class to the screen.
 */
#include "modules/tournaments/ui/widget/tournaments_widget_controller.h"

#include "modules/core/application/application_utils.h"
#include "modules/localization/localization_controller.h"
#include "modules/tournaments/model/tournament_event.h"
#include "modules/tournaments/tournaments_controller.h"
#include "modules/tournaments/ui/controller/tournaments_ui_controller.h"

namespace plumbay {

void TournamentsWidgetController::Describe(TypeBuilder<TournamentsWidgetController>& type) {
  type.Base<AbstractWidgetController>()
      .Field("rootCanvasGroup", &TournamentsWidgetController::_rootCanvasGroup)
      .Field("rootRect", &TournamentsWidgetController::_rootRect)
      .Field("rootBannerRect", &TournamentsWidgetController::_rootBannerRect)
      .Field("layoutElement", &TournamentsWidgetController::_layoutElement)
      .Field("seeAllButton", &TournamentsWidgetController::_seeAllButton)
      .Field("titleText", &TournamentsWidgetController::_titleText)
      .Field("retryText", &TournamentsWidgetController::_retryText)
      .Field("baseLayoutElements", &TournamentsWidgetController::_baseLayoutElements)
      .Field("calibrationState", &TournamentsWidgetController::_calibrationState)
      .Field("activeState", &TournamentsWidgetController::_activeState)
      .Field("animationState", &TournamentsWidgetController::_animationState);
}

// Run this before SetWidgetConfiguration: the animated part finds its tournament through the
// controller handed over here, and without one it cannot prepare a board.
void TournamentsWidgetController::Init() {
  _controller = TournamentsController::Instance();
  // Borrowed: the game's texts outlive every win screen.
  const Ref<LocalizationControllerBase> localization = LocalizationControllerBase::Instance();
  // The aliasing constructor over an empty shared_ptr yields a pointer that owns nothing: it has
  // no use count and never deletes the localization, yet it tests as true. It must therefore not
  // be used to keep the object alive.
  _localization = localization
                      ? std::shared_ptr<ILocalizationController>(std::shared_ptr<void>(), localization.Get())
                      : nullptr;
  _calibrationState->SetLocalization(_localization);
  _activeState->SetLocalization(_localization);
  _animationState->Initialize(_localization, _controller);
}

bool TournamentsWidgetController::IsManagerEnabled() const { return _controller && _controller->IsEnabled(); }

// The animated part gets its parameters before it configures the board or starts the loader. A
// classic widget stops after storing them, so neither the board nor the five-second timer is
// started for it.
void TournamentsWidgetController::SetWidgetConfiguration(bool isNewWidget, bool isPlayAnimation,
                                                         LeaderboardType type) {
  _isNewWidget = isNewWidget;
  _isPlayAnimation = isPlayAnimation;
  _type = type;
  _animationState->SetWidgetParameters(isNewWidget && isPlayAnimation, type);
  if (!isNewWidget) return;
  _animationState->ConfigureLeaderboard(type);
  _animationState->StartLoading();
}

void TournamentsWidgetController::Subscribe() {
  if (IsManagerEnabled()) _seeAllButton->Clicked.Add(this, &TournamentsWidgetController::OnSeeAllClicked);
  _animationState->Subscribe();
  _animationState->OnAnimatingStateChanged.Add(this, &TournamentsWidgetController::OnAnimating);
  _animationState->OnEndStateChanged.Add(this, &TournamentsWidgetController::OnEnd);
}

// Removes all handlers without asking whether the manager is enabled, since it may have been
// switched off after Subscribe added the button's handler.
void TournamentsWidgetController::Unsubscribe() {
  _seeAllButton->Clicked.RemoveAll(this);
  _animationState->Unsubscribe();
  _animationState->OnAnimatingStateChanged.RemoveAll(this);
  _animationState->OnEndStateChanged.RemoveAll(this);
}

bool TournamentsWidgetController::GetWidgetStateOnShow() const {
  return IsManagerEnabled() && _controller->EventController() &&
         _controller->EventController()->HasActiveAndVisibleTournament();
}

// A widget with nothing to show switches itself off and raises OnHide, so a listener hears the
// same event as after Hide. Past this check the controller is known to exist, because
// GetWidgetStateOnShow includes IsManagerEnabled.
void TournamentsWidgetController::Show() {
  if (!GetWidgetStateOnShow()) {
    Owner().SetActive(false);
    OnHide();
    return;
  }
  Owner().SetActive(true);
  _retryText->SetText(WidgetText(_localization.get(), "tournaments_win_screen_retry_button"));
  UpdateTournamentStats();
  // The flag keeps a second Show without a Hide between them from adding the handler twice, which
  // would refresh the card twice for one update.
  if (!_isSubscribedToUpdates) {
    _controller->TournamentUpdated.Add(this, &TournamentsWidgetController::OnTournamentUpdated);
    _isSubscribedToUpdates = true;
  }
  OnShow();
}

void TournamentsWidgetController::StopListening() {
  if (_controller) _controller->TournamentUpdated.RemoveAll(this);
  _isSubscribedToUpdates = false;
}

void TournamentsWidgetController::Hide() {
  StopListening();
  OnHide();
  _animationState->Stop();
}

// Unlike Hide, this raises no OnHide and checks the animated part first, as that part may already
// be gone when the scene is torn down.
void TournamentsWidgetController::OnDestroyed() {
  StopListening();
  if (_animationState) _animationState->Stop();
  AbstractWidgetController::OnDestroyed();
}

void TournamentsWidgetController::TryPlayAnimation() {
  if (_isNewWidget && _isPlayAnimation) _animationState->TryPlayAnimation();
}

// Fills the card in a fixed order: the part is enabled, told whether results are pending, then
// updated, and its height is read last because the update can change it. Without a current
// tournament the button is hidden and listening stops, so a later refresh needs another Show or a
// direct call.
void TournamentsWidgetController::UpdateTournamentStats() {
  if (!IsManagerEnabled()) return;
  if (const std::shared_ptr<TournamentEvent> tournament = _controller->CurrentTournament()) {
    // The newer form shows one configured board, so it keeps the plain title even when the
    // tournament has several.
    const bool several = tournament->Leaderboards().size() > 1;
    _titleText->SetText(WidgetText(_localization.get(), !_isNewWidget && several
                                                            ? "tournaments_widget_title_1"
                                                            : "tournaments_widget_title"));
    ITournamentsWidgetState& state = ChooseState(*tournament);
    state.SetEnabled(true);
    state.SetWaitingForUpdate(tournament->WaitingForUpdate());
    state.UpdateState(*tournament);
    SetHeight(state);
    _seeAllButton->Owner().SetActive(tournament->State() == TournamentState::Active);
    OnWidgetStateChanged();
  } else {
    _seeAllButton->Owner().SetActive(false);
    StopListening();
  }
  ReportLoadedData();
}

// An uncalibrated tournament gets the calibration part in both forms. Once calibrated, the newer
// form takes the animated part and the classic form the rows. The other two are switched off here,
// and the caller enables the returned one.
ITournamentsWidgetState& TournamentsWidgetController::ChooseState(const TournamentEvent& tournament) {
  ITournamentsWidgetState* chosen = _calibrationState.Get();
  if (tournament.IsCalibrated()) {
    chosen = _isNewWidget ? static_cast<ITournamentsWidgetState*>(_animationState.Get())
                          : static_cast<ITournamentsWidgetState*>(_activeState.Get());
  }
  for (ITournamentsWidgetState* part : std::initializer_list<ITournamentsWidgetState*>{
           _calibrationState.Get(), _activeState.Get(), _animationState.Get()}) {
    if (part != chosen) part->SetEnabled(false);
  }
  return *chosen;
}

// Adds the card's fixed rows to the part's own height. Missing rows are passed over and negative
// heights count as 0: a part of 200 with rows of 40, 60 and -1 gives 300. The root rectangle takes
// the preferred sum, not the minimum.
void TournamentsWidgetController::SetHeight(const ITournamentsWidgetState& state) {
  float minimum = state.MinHeight();
  float preferred = state.PreferredHeight();
  for (const Ref<LayoutElement>& element : _baseLayoutElements) {
    if (!element) continue;
    minimum += std::max(0.0f, element->MinHeight());
    preferred += std::max(0.0f, element->PreferredHeight());
  }
  _layoutElement->SetMinHeight(minimum);
  _layoutElement->SetPreferredHeight(preferred);
  _rootRect->SetHeight(preferred);
}

void TournamentsWidgetController::ReportLoadedData() {
  // The flag is never cleared, so once a result has been reported, later updates send nothing more
  // to the screen.
  if (_isDataLoaded) return;
  bool needToScroll = false;
  if (!ApplicationUtils::IsInternetConnection()) {
    _scrollState = TournamentsWidgetScrollState::NoInternet;
    OnTournamentDataLoaded(_scrollState);
    _isDataLoaded = true;
    if (_isNewWidget) _animationState->ShowNoConnection();
    needToScroll = true;
  }
  const std::shared_ptr<TournamentEvent> tournament = _controller->CurrentTournament();
  // While results are pending and the connection is up, nothing is reported and the flag stays
  // false, so the next update tries again.
  if (!tournament || tournament->WaitingForUpdate()) return;
  if (_isNewWidget && _isPlayAnimation && tournament->IsCalibrated()) {
    // The configured board for both places; the first board would move another player's row.
    const int seen = tournament->Data().Progress().GetSeenPlayerRanks(_type);
    // A place of -1 means that none was seen yet, so there is no move to show. Seen 7 and now 4
    // asks for Animation; seen 4 and now 4 gives NoScroll.
    needToScroll =
        seen != -1 && seen != tournament->GetPlayerRank(WidgetAnimationState::LeaderboardIndex(_type));
  }
  // Offline, a widget that reached here says NoInternet first and then this: kept as the screen expects it.
  _scrollState =
      needToScroll ? TournamentsWidgetScrollState::Animation : TournamentsWidgetScrollState::NoScroll;
  OnTournamentDataLoaded(_scrollState);
  _isDataLoaded = true;
}

// The sound is optional, and the click opens something only when the UI controller is a
// TournamentsUiController; for another type or a null pointer the cast gives null and the step is
// skipped.
void TournamentsWidgetController::OnSeeAllClicked() {
  if (!IsManagerEnabled() || !_controller->Data()) return;
  if (_controller->Data()->SoundsAdapter)
    _controller->Data()->SoundsAdapter->SoundRequested(TournamnetsSoundPlacement::click);
  if (const auto ui = std::dynamic_pointer_cast<TournamentsUiController>(_controller->Data()->UiController))
    ui->OnWidgetClicked();
}

// The button is locked while rows move and released at the end, before the screen hears of the
// change.
void TournamentsWidgetController::OnAnimating(bool animating) {
  _seeAllButton->SetInteractable(!animating);
  OnAnimatingStateChanged(animating);
}

}  // namespace plumbay
