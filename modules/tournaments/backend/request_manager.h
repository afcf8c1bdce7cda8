// The requests of one user to "/2.0". Only one is out at a time: a request made meanwhile is dropped, as the
// next one carries the news anyway. Fields that the last accepted request sent unchanged are left out, and
// results go out marked pending so that no other request carries them until this one is answered. Results
// leave the device on HTTP success even when the answer is refused, since sending them again could count
// them twice.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "modules/tournaments/backend/endpoint_caller.h"
#include "modules/tournaments/backend/error_response_controller.h"
#include "modules/tournaments/protocol/single_response.h"
#include "modules/tournaments/storage/saved_games.h"

namespace plumbay {

class TournamentsManagerData;

// Results of a user who is no longer the current one: sent once, never retried.
class SimpleRequestManager : public Tracked {
 public:
  SimpleRequestManager(std::string token, std::shared_ptr<SavedGamesProvider> games,
                       std::shared_ptr<BackendControllerBase> caller);

  const std::string& Token() const { return _token; }
  void SendGamesRequestToServer(const SavedGameResults& games);
  // Whether results it sent still wait for their answer.
  bool IsSending() const { return _isSending; }

  // With the accepted answer; null after an upload of earlier results.
  Event<std::shared_ptr<BackendSingleResponse>> OnResponseSuccess;
  // The results it sent were answered, either way.
  Event<> OnSent;

 protected:
  std::string _token;
  std::shared_ptr<SavedGamesProvider> _games;
  std::shared_ptr<BackendControllerBase> _caller;

 private:
  bool _isSending = false;
};

class TournamentsRequestManager : public SimpleRequestManager {
 public:
  struct Setup {
    std::string UserName;
    std::shared_ptr<TimeStampController> Time;
    std::shared_ptr<TournamentsManagerData> Data;
    std::function<int()> ScoreGroup;
    BackendErrorResponseController::Draw Draw;
  };

  TournamentsRequestManager(std::string token, std::shared_ptr<SavedGamesProvider> games,
                            std::shared_ptr<BackendControllerBase> caller, Setup setup);

  bool HasActiveRequest() const { return _activeRequestId > 0; }
  void SendRequestToServer(RequestReason reason, const std::string& tournamentIdToMigrate = {});
  void CancelActiveRequest();
  // Forgets every subscriber.
  void ResetAllActions();

  BackendErrorResponseController& Errors() { return _errors; }

  // With the stored answer, after a failed or refused one: time to schedule the next request.
  Event<std::shared_ptr<BackendSingleResponse>> OnResponseRetry;
  Event<> OnResponseFail;

 private:
  struct Sent;

  void OnAnswer(RequestReason reason, const Sent& sent, const SavedGameResults& games, bool success,
                const std::string& text, const std::optional<HttpHeaders>& headers);
  void UpdateLastRequestData(const Sent& sent, const std::optional<HttpHeaders>& headers);

  std::string _userName;
  std::shared_ptr<TimeStampController> _time;
  std::shared_ptr<TournamentsManagerData> _data;
  std::function<int()> _scoreGroup;
  BackendErrorResponseController _errors;
  int64_t _activeRequestId = 0;
  // Pending while the request is out; an aborted request frees them for the next one.
  SavedGameResults _activeGames;
};

}  // namespace plumbay
