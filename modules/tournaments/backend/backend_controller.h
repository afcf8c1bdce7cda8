// The module's one door to the tournament server. It follows the game's user through log-in, session and
// log-out, sends level results, merges each accepted answer into the one kept state and announces it, and
// drives the server-time request, the upload of earlier users' results and the hand-over of a tournament id
// that an older release knew.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "modules/tournaments/backend/auth_manager.h"
#include "modules/tournaments/backend/endpoint_caller.h"
#include "modules/tournaments/backend/request_manager.h"
#include "modules/tournaments/backend/request_scheduler.h"
#include "modules/tournaments/backend/time_stamp_controller.h"
#include "modules/tournaments/contract.h"
#include "modules/tournaments/storage/api_migration.h"
#include "modules/tournaments/storage/manager_data.h"
#include "modules/tournaments/storage/saved_games.h"

namespace plumbay {

class IDataProvider;
class IMirelAppController;

class TournamentsBackendController : public Tracked {
 public:
  struct Dependencies {
    std::shared_ptr<ITournamentsAppStateSender> AppStateSender;
    std::shared_ptr<IDataProvider> DataProvider;
    std::shared_ptr<ITournamentsProgressCollection> ProgressCollection;
    std::shared_ptr<IWebRequestProvider> RequestsProvider;
    std::shared_ptr<const AppInfoProvider> AppInfo;
    TournamentsServerSettings Server;
    std::shared_ptr<TimeStampController> Time;
    // Sessions and foreground; none in tests that do not need them.
    std::shared_ptr<IMirelAppController> AppController;
    BackendErrorResponseController::Draw Draw;
    SavedGamesProvider::TickSource Ticks;
  };

  explicit TournamentsBackendController(Dependencies dependencies);
  ~TournamentsBackendController() override;

  // Authenticates the game's current user at once, then follows sessions, foreground and the game's
  // authentication.
  void Initialize();

  void TrySendRequestToServer(RequestReason reason);
  // `done` is called once: true at the next accepted answer, false at the next failure.
  void RequestTournamentInfo(RequestReason reason, std::function<void(bool)> done = {});
  void OnTournamentAssetsLoaded(const std::shared_ptr<BackendSingleResponse>& response);
  void ClearTournamentFinishData();
  void FinishCurrentTournament();
  void PrepareNextTournament();
  void ProceedResponse(const std::shared_ptr<BackendSingleResponse>& response) {
    OnResponseUpdated(response);
  }

  const std::shared_ptr<TournamentsRequestManager>& RequestManager() const { return _requestManager; }
  const std::shared_ptr<TournamentsManagerData>& ManagerData() const { return _managerData; }
  const std::shared_ptr<SavedGamesProvider>& SavedGames() const { return _savedGames; }
  TournamentsRequestScheduler& Scheduler() { return _scheduler; }
  // The uploads of earlier users' results that wait for their answers.
  const std::vector<std::shared_ptr<SimpleRequestManager>>& Uploads() const { return _uploads; }

  Event<const std::shared_ptr<BackendSingleResponse>&> OnResponseUpdated;
  Event<> OnTournamentSingleUpdatedFailed;
  Event<const std::string&> OnUserLogIn;
  Event<> OnUserLogOut;

 private:
  void Authenticate();
  void LogIn(const AuthUserInfo& user);
  void Session(const AuthUserInfo& user);
  void LogOut();
  void StartLogIn(const std::string& token);
  void DropSentUploads();
  void MakeRequestManager(const AuthUserInfo& user);
  void HandleResponse(const std::shared_ptr<BackendSingleResponse>& response);
  void FinishLegacyHandOver();
  void RequestServerTime();
  void LevelCompleted(int64_t score);

  Dependencies _deps;
  TournamentsApiMigration _migration;
  std::shared_ptr<TournamentsManagerData> _managerData;
  TournamentsAuthManager _auth;
  std::shared_ptr<BackendControllerBase> _stateCaller;
  std::shared_ptr<BackendControllerBase> _timeCaller;
  std::shared_ptr<SavedGamesProvider> _savedGames;
  std::shared_ptr<TournamentsRequestManager> _requestManager;
  std::vector<std::shared_ptr<SimpleRequestManager>> _uploads;
  std::optional<std::string> _legacyTournamentId;
  std::vector<Connection> _subscriptions;
  TournamentsRequestScheduler _scheduler;
};

}  // namespace plumbay
