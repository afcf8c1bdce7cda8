/*
 * Turns back-end responses into the life of one tournament. The first usable response starts a
 * download that ends in CreateTournament; later ones go straight to TryUpdateCurrentTournament,
 * and OnStateChange puts bundle loading, where needed, ahead of ApplyRunning or ApplyFinished. A
 * final result leads either to end pop-ups, whose closing calls FinishEvent, or directly to
 * FinishEvent. Initialize has to run before a log-in, since that log-in is what starts the other
 * subscriptions.
 */
#include "modules/tournaments/controllers/event_controller.h"

#include "modules/tournaments/backend/backend_controller.h"

namespace plumbay {

// The state controller reads the clock from _deps, not from the parameter, which has been moved
// from by then; _deps must therefore stay declared before it.
TournamentsEventController::TournamentsEventController(Dependencies dependencies)
    : _deps(std::move(dependencies)), _stateController(_deps.Time) {}

void TournamentsEventController::Initialize(std::function<void()> tournamentUpdated,
                                            std::function<void()> userChanged) {
  _tournamentUpdated = std::move(tournamentUpdated);
  _userChanged = std::move(userChanged);
  _deps.Backend->OnUserLogIn.Add(this, &TournamentsEventController::ProceedUserLogIn);
  _deps.Backend->OnUserLogOut.Add(this, &TournamentsEventController::ProceedUserLogOut);
}

void TournamentsEventController::SubscribeBackend(bool isSubscribe) {
  // Dropping the old owner first ends its subscription, so a repeated call does not deliver each
  // response twice.
  _responses.reset();
  if (!isSubscribe) return;
  _responses = std::make_unique<Tracked>();
  _deps.Backend->OnResponseUpdated.Add(
      _responses.get(), Guarded(this, [this](const auto& response) { OnResponseUpdated(response); }));
}

void TournamentsEventController::ProceedUserLogIn(const std::string& token) {
  _currentUser = token;
  if (_currentUser.empty()) return;
  SubscribeUser(true);
}

void TournamentsEventController::SubscribeUser(bool subscribe) {
  // Without this reset a second log-in would add each level's score twice.
  _userSubscriptions.reset();
  SubscribeBackend(subscribe);
  if (!subscribe) return;
  _userSubscriptions = std::make_unique<Tracked>();
  _deps.Time->OnTimestamp.Add(_userSubscriptions.get(), Guarded(this, [this] {
                                if (_current) _current->TryCalculateState();
                              }));
  _deps.AppStateSender->OnLevelCompleted.Add(_userSubscriptions.get(), Guarded(this, [this](int64_t score) {
                                               if (_current) _current->AddPendingScore(score);
                                             }));
}

// The tournament, the user and the waiting response are gone before _userChanged runs, so its
// listener finds the logged-out state. Clearing _lastResponse also makes a download that ends
// later clean up instead of creating a tournament.
void TournamentsEventController::ProceedUserLogOut() {
  ClearCurrentTournament();
  _currentUser.clear();
  _lastResponse.reset();
  SubscribeUser(false);
  if (_userChanged) _userChanged();
  _deps.Resources->ClearAllData();
}

void TournamentsEventController::ClearCurrentTournament() {
  if (_current) {
    _current->OnDestroyed();
    _current.reset();
    // A scheduled change belongs to the tournament just removed.
    _stateController.TryStopScheduledAction();
  }
  // Runs even when there was no tournament to remove.
  if (_tournamentUpdated) _tournamentUpdated();
}

void TournamentsEventController::OnResponseUpdated(const std::shared_ptr<BackendSingleResponse>& response) {
  // The flag is set while the end pop-ups are up, so that a response can't change or remove the
  // tournament they show.
  if (!response || (_current && _current->SkipTournamentUpdate)) return;
  if (response->GetActualTournamentResponse()) {
    // Nothing of such a result can be shown or stored for later: it ends whatever is there, at once.
    if (response->IsForceKill()) {
      FinishEventAndClearFinishData();
      return;
    }
    if (_current) {
      TryUpdateCurrentTournament(response);
      return;
    }
    // Kept for CreateTournament, as the download hands back only a resource id. A newer response
    // that comes before the download ends takes its place.
    _lastResponse = response;
    _deps.Resources->DownloadTournamentResources(
        *response, Guarded(this, [this](const std::string& resourceId) { CreateTournament(resourceId); }));
    return;
  }
  // The response holds no tournament. If it did not come from the server, the server is asked
  // before that is taken as final.
  ClearCurrentTournament();
  if (!response->IsUpdatedFromServer && _deps.Backend->RequestManager()) {
    _deps.Backend->RequestManager()->SendRequestToServer(RequestReason::session);
  }
}

void TournamentsEventController::CreateTournament(const std::string& resourceId) {
  // The user may have logged out during the download; its files are then of no use.
  if (_currentUser.empty() || !_lastResponse) {
    _deps.Resources->CleanUpAfterDownload(resourceId);
    return;
  }
  // Taking the response out leaves the field empty, so another finished download can't create a
  // second tournament from it.
  const std::shared_ptr<BackendSingleResponse> response = std::exchange(_lastResponse, nullptr);
  _current = std::make_shared<TournamentEvent>(
      *response, TournamentEvent::Context{_deps.Time, _deps.Progress, _deps.Stats, [ui = _deps.Ui] {
                                            if (ui) ui->OnBannerShown();
                                          }});
  _current->OnTournamentUpdated.Add(this, [this] {
    if (_tournamentUpdated) _tournamentUpdated();
  });
  TryUpdateCurrentTournament(response);
}

void TournamentsEventController::TryUpdateCurrentTournament(
    const std::shared_ptr<BackendSingleResponse>& response) {
  // A result takes precedence over a running tournament in the same response, and applies only
  // when its id matches, unless it is a forced end.
  if (response->tournament_result) {
    if (response->IsForceKill()) {
      FinishEventAndClearFinishData();
    } else if (_current->Id() == response->tournament_result->uuid) {
      // The final result replaces whatever state change was still scheduled.
      _stateController.TryStopScheduledAction();
      OnStateChange(_current, false, Guarded(this, [this, response] { ApplyFinished(response); }));
    }
    return;
  }
  if (response->tournament && response->tournament->uuid == _current->Id()) {
    OnStateChange(_current, true, Guarded(this, [this, response] { ApplyRunning(response); }));
  }
}

void TournamentsEventController::OnStateChange(const std::shared_ptr<TournamentEvent>& tournament,
                                               bool checkStartTime, std::function<void()> then) {
  // Before the start time there is no need to load the bundle: with a start of 1000 and a server
  // time of 900, `then` runs at once. Results pass false for checkStartTime and so need the bundle
  // whatever the time.
  if ((checkStartTime && _deps.Time->ServerTimeStamp() < tournament->StartDate()) ||
      _deps.Resources->IsBundleLoaded()) {
    then();
    return;
  }
  // Holds the state still until the bundle is there; the callback unlocks it before `then` applies
  // the new data.
  tournament->LockState(true);
  _deps.Resources->LoadBundleData(tournament->Name(),
                                  [weak = std::weak_ptr(tournament), then = std::move(then)] {
                                    // The tournament may have been removed during loading; its
                                    // data are then dropped.
                                    const auto locked = weak.lock();
                                    if (!locked) return;
                                    locked->LockState(false);
                                    then();
                                  });
}

void TournamentsEventController::ApplyRunning(const std::shared_ptr<BackendSingleResponse>& response) {
  if (!_current) return;
  _current->UpdateWithResponse(&*response->tournament, response->IsUpdatedFromServer);
  // When the scheduled moment comes, OnStateChange runs again, so a tournament that was applied
  // before its start now gets its bundle before its state is recalculated.
  _stateController.TryScheduleStateChange(*_current, Guarded(this, [this] {
    if (!_current) return;
    OnStateChange(_current, true, [weak = std::weak_ptr(_current)] {
      if (const auto tournament = weak.lock()) tournament->TryCalculateState();
    });
  }));
  if (_deps.Ui && _current->IsCalibrated() && _current->Data().NeedShowCalibration())
    _deps.Ui->RequestShowPopUp(PopUpType::CalibrationPassed);
  _deps.Awards->TryLoadTrophyAssets(&*response->tournament, _current.get());
  _deps.Backend->OnTournamentAssetsLoaded(response);
}

void TournamentsEventController::ApplyFinished(const std::shared_ptr<BackendSingleResponse>& response) {
  if (!_current) return;
  // Applied first, so that the checks below see the final result.
  _current->UpdateWithResponse_Finished(&*response->tournament_result);
  if (_current->Silent()) {
    FinishEventAndClearFinishData();
    return;
  }
  // One reason is enough to show the end: achievements, points, a visit to the leaderboards or a
  // forced pop-up. Calibration is required besides, even when forced.
  const bool wanted = _current->HasAchievements() || _current->HasPoints() ||
                      _current->Data().Progress().VisitedLeaderboards || _current->ForceShowFinishPopUp;
  if (_current->IsCalibrated() && wanted) {
    if (_deps.Ui) _deps.Ui->ProceedEventFinish(_current->ForceShowFinishPopUp);
  } else {
    FinishEventAndClearFinishData();
  }
}

void TournamentsEventController::OnEventEndedPopUpShown() {
  if (!_current) return;
  // The stored mark keeps a pop-up that is shown again from claiming the same awards twice.
  if (!_current->Data().AchievementsApplied()) {
    _deps.Awards->ApplyAchievements(&_current->Achievements());
    _current->Data().SetAchievementsApplied(true);
  }
  // Set before the finish data are cleared, so that a response raised by that call is ignored
  // while the pop-up is up.
  _current->SkipTournamentUpdate = true;
  _deps.Backend->ClearTournamentFinishData();
}

void TournamentsEventController::OnFinishPopUpClosed(TournamentEvent* currentEvent) {
  if (!currentEvent) return;
  // Must be lifted before FinishEvent, or the responses that follow would be ignored and the old
  // tournament would stay.
  currentEvent->SkipTournamentUpdate = false;
  FinishEvent();
}

void TournamentsEventController::FinishEventAndClearFinishData() {
  _deps.Backend->ClearTournamentFinishData();
  FinishEvent();
}

void TournamentsEventController::FinishEvent() {
  // Read before the back end is called, so the choice rests on the banner as it was on entry. With
  // a banner active, the resources stay and the next tournament is not prepared until
  // UnloadResources is called separately.
  const bool bannerActive = IsBannerActive;
  _deps.Backend->FinishCurrentTournament();
  if (!bannerActive) UnloadResources();
}

void TournamentsEventController::UnloadResources() {
  _deps.Resources->ClearAllData();
  _deps.Backend->PrepareNextTournament();
}

}  // namespace plumbay
