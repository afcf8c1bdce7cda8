/*
 * Connects log-in, saved game results, server requests and the stored tournament state. Initialize
 * passes the current user to _auth, whose events come back to StartLogIn, LogIn, Session and
 * LogOut here. These create or drop _requestManager, which exists only while a user is logged in,
 * so most methods test it first. Answers arrive in HandleResponse, are merged into the stored
 * response and go out through OnResponseUpdated; once the assets are loaded,
 * OnTournamentAssetsLoaded schedules the next request.
 */
#include "modules/tournaments/backend/backend_controller.h"

#include <algorithm>

#include "engine/base/threads.h"
#include "modules/core/data/data_provider.h"
#include "modules/tournaments/protocol/wire_names.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"
#include "modules/wrappers/app/app_controller.h"

namespace plumbay {

// Members are initialised in the order of their declaration in the class, so _managerData must be
// declared before _auth, which copies the pointer.
TournamentsBackendController::TournamentsBackendController(Dependencies dependencies)
    : _deps(std::move(dependencies)),
      _migration(_deps.DataProvider),
      _managerData(std::make_shared<TournamentsManagerData>(_deps.DataProvider)),
      _auth(_managerData),
      _scheduler(_deps.Time, Guarded(this, [this] {
                   // The manager is looked up when the timer fires, because a log-out or log-in in
                   // between may have removed or replaced it.
                   if (_requestManager) _requestManager->SendRequestToServer(RequestReason::empty);
                 })) {
  _stateCaller = std::make_shared<BackendControllerBase>(std::string(WireNames::StatePath),
                                                         _deps.RequestsProvider, _deps.AppInfo, _deps.Server);
  _stateCaller->OnTimeStampReceived.Add(_deps.Time.get(), &TimeStampController::UpdateTimeStamp);
  _stateCaller->OnNextUpdateTimeStampReceived.Add(_deps.Time.get(),
                                                  &TimeStampController::UpdateNextUpdateTimeStamp);
  // A second caller for the time path alone. It feeds only the server time, never the time of the
  // next update.
  _timeCaller = std::make_shared<BackendControllerBase>(std::string(WireNames::TimePath),
                                                        _deps.RequestsProvider, _deps.AppInfo, _deps.Server);
  _timeCaller->OnTimeStampReceived.Add(_deps.Time.get(), &TimeStampController::UpdateTimeStamp);
  _savedGames =
      std::make_shared<SavedGamesProvider>(_deps.DataProvider, _deps.Time, &_migration, _deps.Ticks);
  // Without a known count of won levels nothing is dropped.
  if (const std::optional<int> won = _deps.AppStateSender->WonLevels())
    _savedGames->DropResultsOfLevelsNotHeld(*won);
  _deps.AppStateSender->OnLevelCompleted.Add(this, &TournamentsBackendController::LevelCompleted);
  _deps.Time->OnTimestamp.Add(_savedGames.get(), &SavedGamesProvider::TryApplyServerTimestamp);
  _legacyTournamentId = _migration.GetTournamentIdToMigrate();
  // The handlers must be in place before Initialize calls Authenticate, or its first events would
  // reach nobody.
  _auth.OnUserLogOut.Add(this, &TournamentsBackendController::LogOut);
  _auth.OnUserLogIn.Add(this, &TournamentsBackendController::LogIn);
  _auth.OnUserSession.Add(this, &TournamentsBackendController::Session);
  _auth.OnUserStartLogIn.Add(this, &TournamentsBackendController::StartLogIn);
}

TournamentsBackendController::~TournamentsBackendController() {
  if (_requestManager) _requestManager->CancelActiveRequest();
}

void TournamentsBackendController::Initialize() {
  Authenticate();
  if (const auto& app = _deps.AppController) {
    app->SessionStateChanged.Add(this, [this](MirelSessionState state) {
      if (state != MirelSessionState::started) return;
      // The old server time is discarded before the new session sends its requests, whose answers
      // bring a fresh one.
      _deps.Time->ResetTimeStamp();
      Authenticate();
    });
    app->AppStateChanged.Add(this, [this](MirelAppState state) {
      if (state != MirelAppState::foreground) return;
      // The reset must come first, since RequestServerTime sends nothing while a server time is
      // held.
      _deps.Time->ResetTimeStamp();
      RequestServerTime();
    });
  }
  _deps.AppStateSender->OnAuthenticated.Add(this, &TournamentsBackendController::Authenticate);
}

void TournamentsBackendController::Authenticate() { _auth.OnAuth(_deps.AppStateSender->GetAuthUserInfo()); }

void TournamentsBackendController::MakeRequestManager(const AuthUserInfo& user) {
  _requestManager = std::make_shared<TournamentsRequestManager>(
      user.token, _savedGames, _stateCaller,
      TournamentsRequestManager::Setup{user.name, _deps.Time, _managerData,
                                       [sender = _deps.AppStateSender] { return sender->ScoreGroup(); },
                                       _deps.Draw});
  _requestManager->OnResponseSuccess.Add(this, &TournamentsBackendController::HandleResponse);
  _requestManager->OnResponseRetry.Add(this, [this](const std::shared_ptr<BackendSingleResponse>& response) {
    _scheduler.ScheduleNextSingleRequest(response.get());
  });
  _requestManager->OnResponseFail.Add(this, [this] { OnTournamentSingleUpdatedFailed(); });
  // This is the token that OnAuth compares on the next call or run to tell a new session from a
  // new user.
  _managerData->SetUserToken(_requestManager->Token());
  OnUserLogIn(_requestManager->Token());
}

void TournamentsBackendController::LogIn(const AuthUserInfo& user) {
  MakeRequestManager(user);
  _requestManager->SendRequestToServer(RequestReason::session);
}

void TournamentsBackendController::Session(const AuthUserInfo& user) {
  // The manager is missing when the stored token comes from an earlier run; a session restarted
  // within the same run keeps the one it has.
  if (!_requestManager) MakeRequestManager(user);
  const auto& stored = _managerData->SingleResponse();
  if (!stored) {
    // There is a token but no stored response, so the tournament must come from the server. The id
    // to migrate goes along, or an empty string when there is none.
    _requestManager->SendRequestToServer(RequestReason::upgrade, _legacyTournamentId.value_or(""));
    return;
  }
  // Shows the stored state at once but marks it as not confirmed. OnTournamentAssetsLoaded sees
  // the mark and sends the session request then.
  stored->IsUpdatedFromServer = false;
  OnResponseUpdated(stored);
}

void TournamentsBackendController::LogOut() {
  // The legacy id belongs to the user who leaves, so it must not be sent for the next one.
  FinishLegacyHandOver();
  _scheduler.TryStopScheduledRequest();
  if (_requestManager) {
    // Cancelled before the manager is released, so that a late answer does not bring back the
    // state cleared below.
    _requestManager->CancelActiveRequest();
    _requestManager->ResetAllActions();
    _requestManager.reset();
  }
  // The uuid has to be read before Clear, which drops the stored data.
  if (const auto& stored = _managerData->SingleResponse();
      stored && stored->tournament && !stored->tournament->uuid.empty()) {
    _deps.ProgressCollection->DeleteProgress(stored->tournament->uuid);
  }
  _managerData->Clear();
  OnUserLogOut();
}

void TournamentsBackendController::StartLogIn(const std::string& token) {
  // Results saved without a user are given to the one logging in, before the results are grouped
  // by owner.
  _savedGames->OverrideEmptyTokensForSavedGameResults(token);
  const auto groups = _savedGames->GetGameResultsToSendPerUser();
  if (!groups) return;
  for (const auto& [owner, results] : *groups) {
    // With results of "a" and "b" saved and "b" logging in, only those of "a" are uploaded here.
    if (owner == token || results.empty()) continue;
    // One upload per earlier user, which goes once its results are answered.
    if (std::ranges::any_of(_uploads, [&](const auto& upload) { return upload->Token() == owner; })) continue;
    auto upload = std::make_shared<SimpleRequestManager>(owner, _savedGames, _stateCaller);
    // Not from within the upload's own answer.
    upload->OnSent.Add(
        this, [this] { MainThread::Post(Guarded(this, &TournamentsBackendController::DropSentUploads)); });
    upload->SendGamesRequestToServer(results);
    _uploads.push_back(std::move(upload));
  }
}

void TournamentsBackendController::DropSentUploads() {
  // Removes every finished upload, not just the one that posted the call, so a second posted call
  // may find nothing left.
  std::erase_if(_uploads, [](const auto& upload) { return !upload->IsSending(); });
}

void TournamentsBackendController::HandleResponse(const std::shared_ptr<BackendSingleResponse>& response) {
  if (!response) return;  // an upload of earlier results
  FinishLegacyHandOver();
  // A final answer may still describe the tournament it ends; kept, that would start it again as new
  // once the result is dropped.
  const bool describesEnded = response->tournament && response->tournament_result &&
                              response->tournament->uuid == response->tournament_result->uuid;
  std::shared_ptr<BackendSingleResponse> stored = _managerData->SingleResponse();
  // With nothing stored there is nothing to merge or compare, so the response is taken over as it
  // is.
  if (!stored) {
    stored = response;
    if (describesEnded) stored->tournament.reset();
  } else {
    if (response->username && !response->username->empty() && response->username != stored->username) {
      stored->username = response->username;
    }
    if (response->tournament_result) {
      // A forced end replaces the result and drops the running tournament whatever its uuid.
      if (response->IsForceKill()) {
        stored->tournament_result = response->tournament_result;
        stored->tournament.reset();
      } else {
        // A result is accepted only for the tournament that is stored; for another one the whole
        // response is ignored.
        if (!stored->tournament || stored->tournament->uuid != response->tournament_result->uuid) return;
        TournamentResponse result = *response->tournament_result;
        // These two fields are taken from the running tournament, which is removed just below, and
        // replace what the result brought.
        result.info = stored->tournament->info;
        result.games_left = stored->tournament->games_left;
        stored->tournament_result = std::move(result);
        stored->tournament.reset();
      }
    }
    // Runs after the result, so one answer can end a tournament and start another. With A stored,
    // a result for A and a tournament B, A is cleared above and B is then taken as new. If the
    // answer describes A again, it is skipped.
    if (response->tournament && !describesEnded) {
      if (stored->tournament && stored->tournament->uuid == response->tournament->uuid) {
        // Info is saved before the assignment overwrites it, and put back when the update carries
        // none.
        auto info = stored->tournament->info;
        stored->tournament = response->tournament;
        if (!stored->tournament->info) stored->tournament->info = std::move(info);
      } else if (stored->tournament) {
        // Another tournament cannot replace one still running; a result must end that one first.
        return;
      } else {
        stored->tournament = response->tournament;
      }
    }
  }
  stored->IsUpdatedFromServer = true;
  _managerData->SetSingleResponse(stored);
  OnResponseUpdated(stored);
}

void TournamentsBackendController::FinishLegacyHandOver() {
  if (!_legacyTournamentId) return;
  _migration.FinishMigration();
  _legacyTournamentId.reset();
}

void TournamentsBackendController::RequestServerTime() {
  // An active request makes this one needless, because its answer delivers the server time too.
  if (_deps.Time->HasServerTimeStamp() || !_requestManager || _requestManager->HasActiveRequest()) return;
  _timeCaller->RequestGet(HeadersInfo{.authToken = _managerData->UserToken()});
}

void TournamentsBackendController::LevelCompleted(int64_t score) {
  // The token may be empty when nobody is logged in; StartLogIn later fills it in.
  _savedGames->SavePassedLevel(score, _managerData->UserToken(), _deps.AppStateSender->WonLevels());
  // The result goes once the win that it counts is on disk, and the result with it.
  TovanikAnalytics::KeptFirst::WhenKept(Guarded(this, [this] {
    if (_requestManager) _requestManager->SendRequestToServer(RequestReason::game);
  }));
}

void TournamentsBackendController::TrySendRequestToServer(RequestReason reason) {
  if (_requestManager) _requestManager->SendRequestToServer(reason);
}

void TournamentsBackendController::RequestTournamentInfo(RequestReason reason,
                                                         std::function<void(bool)> done) {
  // Without a logged-in user nothing is sent and done is not called.
  if (!_requestManager) return;
  if (done) {
    // Shared, because each handler must be able to release both connections, and these exist only
    // after the handlers are made.
    auto once = std::make_shared<std::pair<Connection, Connection>>();
    auto finish = [once, done](bool result) {
      // Both one-shot handlers go, whichever answered.
      auto keep = std::move(*once);
      done(result);
    };
    // Both are connected before the request goes out, so that even an immediate answer is noticed.
    // Any update counts, not only the answer to this request.
    once->first =
        OnResponseUpdated.Connect([finish](const std::shared_ptr<BackendSingleResponse>&) { finish(true); });
    once->second = OnTournamentSingleUpdatedFailed.Connect([finish] { finish(false); });
  }
  _requestManager->SendRequestToServer(reason);
}

void TournamentsBackendController::OnTournamentAssetsLoaded(
    const std::shared_ptr<BackendSingleResponse>& response) {
  if (!response || (!response->tournament_result && !response->tournament)) return;
  _scheduler.ScheduleNextSingleRequest(response.get());
  // A state that Session took from storage is confirmed with the server here; a response that came
  // from the server needs no second request.
  if (!response->IsUpdatedFromServer && _requestManager)
    _requestManager->SendRequestToServer(RequestReason::session);
}

void TournamentsBackendController::ClearTournamentFinishData() {
  const auto& stored = _managerData->SingleResponse();
  if (!stored || !stored->tournament_result) return;
  stored->ClearFinish();
  // ClearFinish changes the object in memory, so it must be stored again before the save is
  // forced.
  _managerData->StoreSingleResponse();
  _deps.DataProvider->ForceSave();
}

void TournamentsBackendController::FinishCurrentTournament() {
  // Listeners get a response without tournament or result, while the stored one stays untouched.
  // PrepareNextTournament later sends the stored one to them.
  auto empty = std::make_shared<BackendSingleResponse>();
  empty->IsUpdatedFromServer = true;
  OnResponseUpdated(empty);
}

void TournamentsBackendController::PrepareNextTournament() {
  OnResponseUpdated(_managerData->SingleResponse());
}

}  // namespace plumbay
