/*
 * Chooses the banner's state from the current tournament and builds, updates or drops the view to
 * match. UpdateBannerState decides on the state and OnStateUpdated carries it out, with EnsureView
 * making the view on demand. The controller's events drive this: TournamentUpdated while
 * subscribed, UserChanged from initialization to destruction. The view can go away in between, so
 * _bannerView has to be tested before use.
 */
#include "modules/tournaments/ui/banner/tournaments_banner.h"

#include "modules/core/frame/routine_manager.h"
#include "modules/tournaments/tournaments_controller.h"
#include "modules/tournaments/ui/controller/tournaments_ui_controller.h"

namespace plumbay {
namespace {

// Null before Initialize, when the host gave no screens' controller, and when it gave one of
// another class.
std::shared_ptr<TournamentsUiController> UiOf(const Ref<TournamentsController>& controller) {
  if (!controller || !controller->Data()) return nullptr;
  return std::dynamic_pointer_cast<TournamentsUiController>(controller->Data()->UiController);
}

}  // namespace

void TournamentsBanner::Describe(TypeBuilder<TournamentsBanner>& type) {
  type.Base<BaseBanner<TournamentsBannerView>>().Field("isBannerAllowed",
                                                       &TournamentsBanner::_isBannerAllowed);
}

void TournamentsBanner::SetBannerAllowed(bool allowed) {
  _isBannerAllowed = allowed;
  Refresh();
}

void TournamentsBanner::Refresh() {
  UpdateBannerState();
  // Tested after the state update, which may have built or destroyed the view.
  if (_bannerView) {
    _bannerView->UpdateBadge();
    _bannerView->UpdateDescription();
  }
}

void TournamentsBanner::OnInitialize() {
  _controller = TournamentsController::Instance();
  // The flag keeps UserChanged from being added twice. Without a controller it stays false, and
  // subscribing then does nothing.
  if (!_controller || _isInitialized) return;
  _isInitialized = true;
  _controller->UserChanged.Add(this, &TournamentsBanner::OnUserChanged);
}

void TournamentsBanner::OnSubscribe() {
  if (!_isInitialized) return;
  // Set before Refresh, so that a view built during it gets its tap handler in EnsureView; a view
  // that exists already gets it below.
  _isSubscribed = true;
  _controller->TournamentUpdated.Add(this, &TournamentsBanner::Refresh);
  if (_bannerView) _bannerView->Subscribe([this] { OnTap(); });
  Refresh();
}

void TournamentsBanner::OnUnsubscribe() {
  if (!_isInitialized) return;
  _isSubscribed = false;
  if (_bannerView) _bannerView->Unsubscribe();
  _controller->TournamentUpdated.RemoveAll(this);
}

void TournamentsBanner::OnDestroyed() {
  if (!_controller) return;
  _controller->TournamentUpdated.RemoveAll(this);
  _controller->UserChanged.RemoveAll(this);
}

void TournamentsBanner::OnBecomeVisible() {
  if (State() == BannerState::Active && _bannerView && _bannerView->Owner().IsActiveInHierarchy()) {
    _bannerView->StartTimer();
  }
}

void TournamentsBanner::OnFocused() {
  StartRoutine(CallAfterFrames(1, [this] { UpdateBannerState(); }));
}

void TournamentsBanner::UpdateBannerState() {
  const std::shared_ptr<TournamentEvent> tournament =
      _isInitialized && _controller->IsEnabled() && _isBannerAllowed ? _controller->CurrentTournament()
                                                                     : nullptr;
  // Allowed, but no tournament: the callback destroys the view first and then unloads the bundle
  // it was made from. hadView is captured by value, so nothing is unloaded when there was no view
  // to begin with.
  if (_isInitialized && _controller->IsEnabled() && _isBannerAllowed && !tournament) {
    const bool hadView = static_cast<bool>(_bannerView);
    SetBannerState(BannerState::Hidden, hadView, [this, hadView] {
      if (!hadView) return;
      DestroyView();
      _controller->EventController()->UnloadResources();
    });
    return;
  }
  if (tournament && !tournament->Silent()) {
    // The finished look is only for a banner that was shown during the run; otherwise this falls
    // through to Hidden.
    if (tournament->State() == TournamentState::Finished && tournament->Data().IsBannerShown()) {
      SetBannerState(BannerState::ActiveStub, false);
      return;
    }
    if (tournament->State() == TournamentState::Active) {
      SetBannerState(BannerState::Active, !tournament->Data().IsBannerShown());
      return;
    }
  }
  // Reached when the banner is not set up or not allowed, and when the tournament is silent or
  // fits neither case above. The view goes at once, while the bundle stays loaded.
  SetBannerState(BannerState::Hidden, false);
  DestroyView();
}

void TournamentsBanner::OnStateUpdated() {
  if (State() == BannerState::Hidden) {
    // The controller may still be null here; further down EnsureView has already ruled that out.
    if (_controller) _controller->IsBannerActive(false);
    if (_bannerView) _bannerView->StopTimer();
    return;
  }
  if (!EnsureView()) return;
  _controller->IsBannerActive(true);
  _bannerView->Owner().SetActive(true);
  _bannerView->UpdateBadge();
  _bannerView->UpdateDescription();
  if (State() == BannerState::Active) {
    _bannerView->StartTimer();
    _bannerView->EnableActiveState(true);
    if (const std::shared_ptr<TournamentEvent> tournament = _controller->CurrentTournament())
      tournament->OnBannerShown();
  } else {
    _bannerView->ResetTimer();
    _bannerView->EnableActiveState(false);
  }
}

bool TournamentsBanner::EnsureView() {
  const std::shared_ptr<TournamentEvent> tournament =
      _controller ? _controller->CurrentTournament() : nullptr;
  // A view belongs to one tournament: if it was built for another id than the current one, it is
  // destroyed and made again from the template.
  if (_bannerView && (!tournament || _bannerView->EventId != tournament->Id())) DestroyView();
  if (_bannerView) return true;
  const auto ui = UiOf(_controller);
  const Ref<TournamentsBannerView> prototype = ui ? ui->GetBannerTemplate() : nullptr;
  if (!prototype || !tournament) {
    SetBannerState(BannerState::Hidden, false);
    return false;
  }
  _bannerView = Instantiate(prototype, Ref(&Owner()));
  RectTransform& rect = _bannerView->Rectangle();
  rect.SetPivot(Vector2(0.5f));
  rect.SetAnchors(Anchors::Stretch());
  rect.SetOffsets(Vector2(0), Vector2(0));
  _bannerView->EventId = tournament->Id();
  _bannerView->Initialize(_controller);
  // Starts switched off; OnStateUpdated turns it on.
  _bannerView->Owner().SetActive(false);
  if (_isSubscribed) _bannerView->Subscribe([this] { OnTap(); });
  return true;
}

// The tap handler and the timer go before the object itself. Clearing the reference makes a second
// call do nothing.
void TournamentsBanner::DestroyView() {
  if (!_bannerView) return;
  _bannerView->Unsubscribe();
  _bannerView->StopTimer();
  _bannerView->Owner().SetActive(false);
  _bannerView->Owner().Destroy();
  _bannerView = nullptr;
}

void TournamentsBanner::OnUserChanged() {
  DestroyView();
  if (State() != BannerState::None && State() != BannerState::Hidden)
    SetBannerState(BannerState::Hidden, false);
}

void TournamentsBanner::OnTap() {
  const auto ui = UiOf(_controller);
  if (!ui) return;
  ui->RequestClickSound();
  ui->OnBannerClicked();
}

}  // namespace plumbay
