/*
 * Runs the newer widget's board as a small state machine of loader, no-connection view and board.
 * StartLoading begins a timer that can only end in the no-connection view; the board itself
 * appears through UpdateState or a successful retry, both of which go through ShowLeaderboard. The
 * leaderboard view reports the start and end of its animation back here, and this class turns them
 * into analytics, the visited mark, the rotation lock and events for the card. Initialize and
 * SetWidgetParameters must come first, as the tournament and the board type are taken from them.
 */
#include "modules/tournaments/ui/widget/widget_animation_state.h"

#include <algorithm>

#include "engine/ui/layout/layout.h"
#include "modules/core/application/application_utils.h"
#include "modules/localization/localization_controller.h"
#include "modules/tournaments/analytics/tournaments_analytics.h"
#include "modules/tournaments/model/tournament_event.h"
#include "modules/tournaments/tournaments_controller.h"
#include "modules/tournaments/ui/controller/tournaments_ui_controller.h"
#include "modules/tournaments/ui/leaderboards/widget_leaderboard_view.h"

namespace plumbay {
namespace {

constexpr std::string_view Placement = "widget";

void SetActive(const Ref<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void WidgetAnimationState::Describe(TypeBuilder<WidgetAnimationState>& type) {
  type.Base<UiComponent>()
      .Field("widgetLeaderboardView", &WidgetAnimationState::_widgetLeaderboardView)
      .Field("ranksInfo", &WidgetAnimationState::_ranksInfo)
      .Field("leaderboard", &WidgetAnimationState::_leaderboard)
      .Field("loader", &WidgetAnimationState::_loader)
      .Field("noConnection", &WidgetAnimationState::_noConnection)
      .Field("retryButton", &WidgetAnimationState::_retryButton)
      .Field("retryText", &WidgetAnimationState::_retryText)
      .Field("retryLayoutElement", &WidgetAnimationState::_retryLayoutElement)
      .Field("layoutElement", &WidgetAnimationState::_layoutElement);
}

// The font provider is fetched once here and later passed on in the row configuration; without a
// controller it stays null.
void WidgetAnimationState::Initialize(std::shared_ptr<ILocalizationController> localization,
                                      Ref<TournamentsController> controller) {
  _localization = std::move(localization);
  _controller = std::move(controller);
  if (_controller) _fonts = _controller->FontsProvider();
}

void WidgetAnimationState::SetWidgetParameters(bool isPlayAnimation, LeaderboardType type) {
  _isPlayAnimation = isPlayAnimation;
  _type = type;
}

// The language event matters because the retry button's width is measured from its text and has to
// follow a new translation.
void WidgetAnimationState::Subscribe() {
  _retryButton->Clicked.Add(this, &WidgetAnimationState::OnRetryClicked);
  _widgetLeaderboardView->OnAnimatingStateChanged.Add(this, &WidgetAnimationState::OnLeaderboardAnimating);
  if (_localization) _localization->OnLanguageChange.Add(this, &WidgetAnimationState::UpdateRetryButtonSize);
}

void WidgetAnimationState::Unsubscribe() {
  _retryButton->Clicked.RemoveAll(this);
  _widgetLeaderboardView->OnAnimatingStateChanged.RemoveAll(this);
  if (_localization) _localization->OnLanguageChange.RemoveAll(this);
}

std::shared_ptr<TournamentEvent> WidgetAnimationState::Current() const {
  return _controller ? _controller->CurrentTournament() : nullptr;
}

// Looks for a board of the wanted type first and falls back to the type's usual index. With a
// single board of another type, a best-score request falls back to index 1, which is out of range,
// and gives null. The result points into the tournament's own list, so use it at once and do not
// store it.
const LeaderboardData* WidgetAnimationState::BoardOf(const TournamentEvent& tournament,
                                                     LeaderboardType type) const {
  const std::vector<LeaderboardData>& boards = tournament.Leaderboards();
  const auto found = std::ranges::find(boards, type, &LeaderboardData::type);
  if (found != boards.end()) return &*found;
  const size_t index = static_cast<size_t>(LeaderboardIndex(type));
  return index < boards.size() ? &boards[index] : nullptr;
}

// Builds one decoration per place, so that the entry at index n belongs to place n counted from 0.
// If the trophies reach down to places 1, 3 and 10, the result holds one, two and seven copies,
// ten in all. This relies on the trophies coming in rising order of lowest place: one that does
// not reach beyond the counter adds nothing.
std::vector<RankInfo> WidgetAnimationState::RanksFor(const TournamentEvent& tournament,
                                                     LeaderboardType type) const {
  std::vector<RankInfo> ranks;
  // A board without trophies on offer has no badges.
  const auto trophies = tournament.AvailableTrophies().find(type);
  if (trophies == tournament.AvailableTrophies().end()) return ranks;
  int64_t place = 0;  // One counter over all trophies: each covers the places after the one before.
  for (const auto& [kind, lowestPlace] : trophies->second) {
    const auto decoration = std::ranges::find(_ranksInfo, kind, &RankInfo::type);
    if (decoration == _ranksInfo.end()) continue;
    for (; place < lowestPlace; ++place) ranks.push_back(*decoration);
  }
  return ranks;
}

// Hands the view its row configuration, the two places and the board. An early return leaves
// _isLeaderboardConfigured false, and ShowLeaderboard then tries once more, so calling this before
// the tournament is calibrated or has boards does no harm.
void WidgetAnimationState::ConfigureLeaderboard(LeaderboardType type) {
  const std::shared_ptr<TournamentEvent> tournament = Current();
  if (!tournament || !tournament->IsCalibrated() || !tournament->HasLeaderboards()) return;
  const LeaderboardData* board = BoardOf(*tournament, type);
  if (!board) return;
  TournamentsEventProgress& progress = tournament->Data().Progress();
  if (!progress.VisitedLeaderboards)
    tournament->Data().SetVisitedLeaderboards(true, tournament->Leaderboards().size());

  auto config = std::make_shared<PlayerEntryConfig>();
  config->RanksInfo = RanksFor(*tournament, type);
  config->Localization = _localization;
  config->Fonts = _fonts;
  config->Theme = std::make_shared<LeaderboardPlayerEntryTheme>(/*isWidget=*/true);
  if (_controller->Data()) {
    config->AppStateSender = _controller->Data()->AppStateSender;
    config->AvatarController = _controller->Data()->AvatarController;
  }
  // Both places come from the configured board, so that a best-score widget moves the player's own row.
  const int oldRank = progress.GetSeenPlayerRanks(type);
  const int newRank = tournament->GetPlayerRank(LeaderboardIndex(type));
  _widgetLeaderboardView->Init(std::move(config), oldRank, newRank, *board);
  _isLeaderboardConfigured = true;
}

// A timer left from an earlier call is stopped first, otherwise it could put up the no-connection
// view in the middle of the new wait.
void WidgetAnimationState::StartLoading() {
  ShowState(WidgetState::Loading);
  _loading.Stop();
  _loading = StartRoutine(Loading());
}

Routine WidgetAnimationState::Loading() {
  co_await RealSeconds(LoaderTime);
  // The tournament is read after the wait because it may have changed meanwhile. If the connection
  // is up and nothing is pending, the routine ends without touching the view.
  const std::shared_ptr<TournamentEvent> tournament = Current();
  if (!ApplicationUtils::IsInternetConnection() || (tournament && tournament->WaitingForUpdate()))
    ShowNoConnection();
}

void WidgetAnimationState::TryPlayAnimation() { _widgetLeaderboardView->TryPlayAnimation(); }

// Ends both waits so that neither can change the view after the card is hidden or destroyed, and
// then ends the row animation.
void WidgetAnimationState::Stop() {
  _loading.Stop();
  _loading = {};
  _tryConnect.Stop();
  _tryConnect = {};
  // The rows may go first when the whole card goes with its scene.
  if (_widgetLeaderboardView && _widgetLeaderboardView->DataList())
    _widgetLeaderboardView->SetAnimating(false);
}

// A missing layout element counts as 0 and so does a negative height, which keeps the card's sum
// from shrinking.
float WidgetAnimationState::PreferredHeight() const {
  return _layoutElement ? std::max(0.0f, _layoutElement->PreferredHeight()) : 0;
}

float WidgetAnimationState::MinHeight() const {
  return _layoutElement ? std::max(0.0f, _layoutElement->MinHeight()) : 0;
}

// Three cases leave the view alone: results still pending, a board already shown, and a retry in
// progress. In the last case TryConnect shows the board itself when its wait is over.
void WidgetAnimationState::UpdateState(TournamentEvent& tournament) {
  if (tournament.WaitingForUpdate() || _isWidgetShown || _tryConnect.IsRunning()) return;
  ShowLeaderboard(tournament);
}

void WidgetAnimationState::ShowLeaderboard(TournamentEvent& tournament) {
  // Catches up when the earlier configuration returned early, for example because the tournament
  // was not yet calibrated.
  if (!_isLeaderboardConfigured) ConfigureLeaderboard(_type);
  const LeaderboardData* board = BoardOf(tournament, _type);
  // Without a board the view keeps its present state and _isWidgetShown stays false, so a later
  // update can try again.
  if (!board) return;
  const int index = LeaderboardIndex(_type);
  // First, and laid out at once, so that the list measures its viewport before it centres a row. A list
  // that was filled while hidden meets its rows only once it is active: it sizes its content again.
  ShowState(WidgetState::Show);
  Layout::RebuildNow(Rectangle());
  _widgetLeaderboardView->DataList()->OnDataUpdated();
  _widgetLeaderboardView->ShowLeaderboard(tournament.Data().Progress().GetSeenPlayerRanks(_type),
                                          tournament.GetPlayerRank(index), *board, tournament,
                                          _isPlayAnimation, index);
  // Set only after the board was handed over; from here on UpdateState returns early and cannot
  // restart the animation.
  _isWidgetShown = true;
}

// Switches the three views together so that one state shows one view. Change the state through
// this method, as setting an object directly would leave State() out of step.
void WidgetAnimationState::ShowState(WidgetState state) {
  _state = state;
  SetActive(_leaderboard, state == WidgetState::Show);
  SetActive(_noConnection, state == WidgetState::NoInternet);
  SetActive(_loader, state == WidgetState::Loading);
}

// A second click drops the running attempt and starts its wait afresh. The check for a tournament
// also guards TryConnect, which uses the tournament and the controller before its wait without
// testing them.
void WidgetAnimationState::OnRetryClicked() {
  _tryConnect.Stop();
  _tryConnect = {};
  if (!Current()) return;
  _tryConnect = StartRoutine(TryConnect());
}

Routine WidgetAnimationState::TryConnect() {
  ShowState(WidgetState::Loading);
  std::shared_ptr<TournamentEvent> tournament = Current();
  TournamentsAnalytics::TournamentScreenAction(tournament->Name(),
                                               TournamentsAnalytics::PopupType::tr_no_connection,
                                               TournamentsAnalytics::CloseAction::retry);
  if (_controller->BackendController())
    _controller->BackendController()->TrySendRequestToServer(RequestReason::click);
  // The wait runs its full five seconds even if the answer comes sooner, and the outcome is judged
  // only afterwards, on a tournament read anew.
  co_await RealSeconds(LoaderTime);
  tournament = Current();
  if (!ApplicationUtils::IsInternetConnection() || !tournament || tournament->WaitingForUpdate()) {
    ShowNoConnection();
    co_return;
  }
  _tryConnect = {};
  // A board shown before the connection failed is shown again as it was.
  if (_isWidgetShown) {
    ShowState(WidgetState::Show);
  } else {
    ShowLeaderboard(*tournament);
  }
}

// Reached from the loader's timer, from a failed retry and from the card when it finds no
// connection. It ends a retry that is still waiting, so that its outcome cannot replace this view,
// and the false in the end event tells the screen not to scroll to the widget.
void WidgetAnimationState::ShowNoConnection() {
  _tryConnect.Stop();
  _tryConnect = {};
  ShowState(WidgetState::NoInternet);
  UpdateRetryButtonSize();
  if (const std::shared_ptr<TournamentEvent> tournament = Current()) {
    TournamentsAnalytics::TournamentScreen(tournament->Name(),
                                           TournamentsAnalytics::PopupType::tr_no_connection, Placement, "");
  }
  OnEndStateChanged(false);
}

void WidgetAnimationState::UpdateRetryButtonSize() {
  // Auto size is switched off before measuring, since the last call may have left it on and the
  // width should be that of the text at its normal size.
  _retryText->SetAutoSize(false);
  // Text of 40 gives 60 and is raised to 72; text of 70 gives 90 and stays; text of 100 gives 120,
  // is cut to 110 and has its font fitted to the button.
  float width = _retryText->PreferredWidth() + RetryButtonPadding;
  if (width < RetryButtonMinWidth) width = RetryButtonMinWidth;
  if (width > RetryButtonMaxWidth) {
    width = RetryButtonMaxWidth;
    _retryText->SetAutoSize(true);
  }
  _retryLayoutElement->SetPreferredWidth(width);
}

// The start is logged only with a tournament at hand. The end asks the screen to scroll to the
// widget and marks the board as visited. Rotation is locked at the start and released at the end
// even when the tournament has gone, so that the lock cannot outlast the animation.
void WidgetAnimationState::OnLeaderboardAnimating(bool animating) {
  const std::shared_ptr<TournamentEvent> tournament = Current();
  if (animating && tournament) {
    TournamentsAnalytics::TournamentScreen(tournament->Name(), TournamentsAnalytics::PopupType::tr_lb_anim,
                                           Placement, "");
  } else if (!animating) {
    OnEndStateChanged(true);
    if (tournament) tournament->OnLeaderboardVisited(LeaderboardIndex(_type));
  }
  // By the flag rather than by the list, which still animates while it announces the end: the screen would
  // otherwise stay pinned after the first animation.
  const auto ui = _controller && _controller->Data()
                      ? std::dynamic_pointer_cast<TournamentsUiController>(_controller->Data()->UiController)
                      : nullptr;
  if (ui) {
    if (animating) {
      ui->DisableAutorotation();
    } else {
      ui->EnableAutorotation();
    }
  }
  OnAnimatingStateChanged(animating);
}

}  // namespace plumbay
