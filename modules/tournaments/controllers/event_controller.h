// Owns the current tournament: every state the back end publishes creates, updates, ends or removes it. A
// tournament exists only once its content bundle is downloaded, and its data are applied only once the
// bundle is loaded. A result that the server marks as not found ends the tournament at once: it carries
// nothing that could be shown, perhaps not even a description.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "modules/tournaments/controllers/awards_controller.h"
#include "modules/tournaments/controllers/resources.h"
#include "modules/tournaments/controllers/ui_controller.h"
#include "modules/tournaments/model/tournament_event.h"

namespace plumbay {

class TournamentsBackendController;

class TournamentsEventController : public Tracked {
 public:
  struct Dependencies {
    std::shared_ptr<TournamentsBackendController> Backend;
    std::shared_ptr<ITournamentResources> Resources;
    std::shared_ptr<ITournamentsUiController> Ui;
    std::shared_ptr<TournamentsAwardsController> Awards;
    std::shared_ptr<ITournamentsAppStateSender> AppStateSender;
    std::shared_ptr<ITournamentsProgressCollection> Progress;
    std::shared_ptr<TournamentsStatsEventsController> Stats;
    std::shared_ptr<TimeStampController> Time;
  };

  explicit TournamentsEventController(Dependencies dependencies);

  void Initialize(std::function<void()> tournamentUpdated, std::function<void()> userChanged);
  void SubscribeBackend(bool isSubscribe);
  void OnResponseUpdated(const std::shared_ptr<BackendSingleResponse>& response);

  void FinishEvent();
  void FinishEventAndClearFinishData();
  void UnloadResources();
  void OnEventEndedPopUpShown();
  void OnFinishPopUpClosed(TournamentEvent* currentEvent);
  void OnAwardPopUpClosed(TournamentEvent* currentEvent) { OnFinishPopUpClosed(currentEvent); }
  void OnNextTimePopUpClosed(TournamentEvent* currentEvent) { OnFinishPopUpClosed(currentEvent); }

  const std::shared_ptr<TournamentEvent>& CurrentTournament() const { return _current; }
  bool HasTournament() const { return _current && !_current->Silent(); }
  bool HasActiveAndVisibleTournament() const {
    return HasTournament() && _current->State() == TournamentState::Active;
  }
  bool IsBannerActive = false;

 private:
  void ProceedUserLogIn(const std::string& token);
  void ProceedUserLogOut();
  void ClearCurrentTournament();
  void CreateTournament(const std::string& resourceId);
  void TryUpdateCurrentTournament(const std::shared_ptr<BackendSingleResponse>& response);
  void OnStateChange(const std::shared_ptr<TournamentEvent>& tournament, bool checkStartTime,
                     std::function<void()> then);
  void ApplyRunning(const std::shared_ptr<BackendSingleResponse>& response);
  void ApplyFinished(const std::shared_ptr<BackendSingleResponse>& response);
  void SubscribeUser(bool subscribe);

  Dependencies _deps;
  EventStateController _stateController;
  std::string _currentUser;
  std::shared_ptr<BackendSingleResponse> _lastResponse;
  std::shared_ptr<TournamentEvent> _current;
  std::function<void()> _tournamentUpdated;
  std::function<void()> _userChanged;
  // Own the subscriptions while a user is logged in: to server times and level results, and to responses.
  std::unique_ptr<Tracked> _userSubscriptions;
  std::unique_ptr<Tracked> _responses;
};

}  // namespace plumbay
