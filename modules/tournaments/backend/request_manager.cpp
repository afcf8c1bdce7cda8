/*
 * Builds a user's requests from what changed since the last accepted one, and settles saved
 * results and stored request data when the answer comes. SendRequestToServer marks results pending
 * and hands copies of what it sent to OnAnswer, which frees them, then either passes a failure to
 * the error controller or stores the new state and raises OnResponseSuccess. CancelActiveRequest
 * undoes the marking for a request that is given up. SimpleRequestManager does a shorter version
 * for results alone, without stored state or retries.
 */
#include "modules/tournaments/backend/request_manager.h"

#include <nlohmann/json.hpp>

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "modules/tournaments/analytics/tournaments_analytics.h"
#include "modules/tournaments/protocol/response_builder.h"
#include "modules/tournaments/storage/manager_data.h"

namespace plumbay {
namespace {

// A text that is no UTF-8, a user name say, cannot be encoded: the request then goes without a body.
std::optional<std::string> EncodeBody(const Json& body) {
  try {
    // The strict dump throws on ill-formed UTF-8. The report below dumps again with replacement
    // characters, so that the same text cannot throw a second time.
    return body.dump();
  } catch (const Json::type_error&) {
    TournamentsAnalytics::OnError("string_serializer",
                                  body.dump(-1, ' ', false, Json::error_handler_t::replace));
    return std::nullopt;
  }
}

constexpr int MaxTimeZone = 12;

// Whole hours of the device's offset from UTC, truncated: +5:30 is 5, -3:30 is -3.
int TimeZoneHours() {
  const int64_t hours = Clock::UtcOffset(Clock::UtcNow()).Ticks() / TimeSpan::TicksPerHour;
  // Offsets beyond twelve hours are held at the limit: +14 is sent as 12.
  return static_cast<int>(std::clamp<int64_t>(hours, -MaxTimeZone, MaxTimeZone));
}

Json GamesJson(const SavedGameResults& games) {
  Json list = Json::array();
  for (const TournamentsSavedGameResult& game : games) {
    // GameInfo is dereferenced unchecked, so every result passed in must have one.
    list.push_back(Json{{"time", game.Result.GameInfo->time}, {"score", game.Result.GameInfo->score}});
  }
  return list;
}

}  // namespace

// What a request's body said of the player, to be remembered once the answer is accepted.
struct TournamentsRequestManager::Sent {
  // An unset field was left out of the body, and UpdateLastRequestData then keeps the value stored
  // before.
  std::optional<std::string> username;
  std::optional<int> timezone;
  std::optional<int> score_group;
};

SimpleRequestManager::SimpleRequestManager(std::string token, std::shared_ptr<SavedGamesProvider> games,
                                           std::shared_ptr<BackendControllerBase> caller)
    : _token(std::move(token)), _games(std::move(games)), _caller(std::move(caller)) {}

void SimpleRequestManager::SendGamesRequestToServer(const SavedGameResults& games) {
  // Marked before the request leaves, so that no request made meanwhile picks up the same results.
  _games->AppToPending(games);
  _isSending = true;
  const HeadersInfo info{.authToken = _token, .reason = RequestReason::game};
  _caller->Request(
      info, Json{{"games", GamesJson(games)}}.dump(),
      Guarded(this, [this, games](bool success, const std::string&, const std::optional<HttpHeaders>&) {
        // Cleared before the events, so that a listener of OnSent finds IsSending false and can
        // tell that this upload is over.
        _isSending = false;
        _games->RemoveFromPending(success, games);
        if (success) OnResponseSuccess(nullptr);
        OnSent();
      }));
}

TournamentsRequestManager::TournamentsRequestManager(std::string token,
                                                     std::shared_ptr<SavedGamesProvider> games,
                                                     std::shared_ptr<BackendControllerBase> caller,
                                                     Setup setup)
    : SimpleRequestManager(std::move(token), std::move(games), std::move(caller)),
      _userName(std::move(setup.UserName)),
      _time(std::move(setup.Time)),
      _data(std::move(setup.Data)),
      _scoreGroup(std::move(setup.ScoreGroup)),
      _errors(_time, std::move(setup.Draw)) {}

void TournamentsRequestManager::SendRequestToServer(RequestReason reason,
                                                    const std::string& tournamentIdToMigrate) {
  if (HasActiveRequest()) return;
  const std::optional<LastRequestData>& last = _data->GetLastRequestData();
  Sent sent;
  Json body = Json::object();
  // Each field goes out only if it differs from the last accepted request, and is noted in `sent`
  // as well. With a stored time zone of 2, a device at 2 sends none and a device at 3 sends 3.
  if (!_userName.empty() && (!last || last->username != _userName))
    body["username"] = *(sent.username = _userName);
  if (const int zone = TimeZoneHours(); !last || last->timezone != zone)
    body["timezone"] = *(sent.timezone = zone);
  // Without a provider the group is -1; zero and negative groups are not sent.
  if (const int group = _scoreGroup ? _scoreGroup() : -1;
      group > 0 && (!last || last->score_group != group)) {
    body["score_group"] = *(sent.score_group = group);
  }
  SavedGameResults games;
  // Only results filed under this manager's token are taken. Without a token the request carries
  // none.
  if (!_token.empty()) {
    if (const auto groups = _games->GetGameResultsToSendPerUser()) {
      if (const SavedGameResults* mine = groups->Find(_token)) games = *mine;
    }
  }
  if (!games.empty()) body["games"] = GamesJson(games);
  std::optional<std::string> text;
  // With no field to send, the text stays unset and the POST has no bytes, rather than an empty
  // JSON object.
  if (!body.empty()) {
    text = EncodeBody(body);
    // Nothing of the body went: its fields and results go again with the next request.
    if (!text) {
      // Clearing both keeps OnAnswer from storing fields, or removing results from the cache, that
      // the server was not sent.
      sent = {};
      games.clear();
    }
  }
  if (!games.empty()) _games->AppToPending(games);
  // A second copy for CancelActiveRequest, which cannot reach the one held by the callback.
  _activeGames = games;
  std::string tournamentId;
  // An upgrade needs the id to hand over; without one the request goes out as a plain session
  // request.
  if (reason == RequestReason::upgrade) {
    if (tournamentIdToMigrate.empty()) {
      reason = RequestReason::session;
    } else {
      tournamentId = tournamentIdToMigrate;
    }
  }
  // The server state of the last accepted answer is echoed, along with the last error; the error
  // code is -1 when there is none.
  const HeadersInfo info{_token,
                         last ? last->serverState : std::string(),
                         reason,
                         tournamentId,
                         _errors.LastErrorCode(),
                         _errors.LastErrorMessage()};
  _activeRequestId =
      _caller->Request(info, text,
                       Guarded(this, [this, reason, sent, games](bool success, const std::string& answer,
                                                                 const std::optional<HttpHeaders>& headers) {
                         OnAnswer(reason, sent, games, success, answer, headers);
                       }));
}

void TournamentsRequestManager::OnAnswer(RequestReason reason, const Sent& sent,
                                         const SavedGameResults& games, bool success, const std::string& text,
                                         const std::optional<HttpHeaders>& headers) {
  // Freed before any event is raised, because a listener that sends a new request at once would
  // otherwise have it dropped by HasActiveRequest.
  _activeRequestId = 0;
  _activeGames.clear();
  _games->RemoveFromPending(games);
  if (!success) {
    OnResponseFail();
    // Only failures of requests with the reason `empty` add up. After two of those, a failed game
    // request with code 502 starts again at step 1 and waits 3 to 5 minutes, not hours.
    if (reason != RequestReason::empty) _errors.ResetRetries();
    _errors.RegisterFail(text, headers, Guarded(this, [this] { OnResponseRetry(_data->SingleResponse()); }));
    return;
  }
  // On failure this line is not reached, so the results stay in the cache for a later request.
  _games->RemoveFromCache(games);
  _errors.RegisterSuccess();
  const auto response = SingleResponseBuilder::BuildResponseData(text, _data->SingleResponse().get());
  // RegisterSuccess has already run, so a refused answer adds no step to the ladder. The last
  // request data stays as it was, and changed fields are sent again.
  if (!response) {
    TournamentsAnalytics::OnError("state_request", "parse_error");
    OnResponseFail();
    OnResponseRetry(_data->SingleResponse());
    return;
  }
  // Stored before the event, so that a request sent by a listener compares with the new fields and
  // echoes the new state.
  UpdateLastRequestData(sent, headers);
  OnResponseSuccess(response);
}

void TournamentsRequestManager::UpdateLastRequestData(const Sent& sent,
                                                      const std::optional<HttpHeaders>& headers) {
  // The first accepted answer starts from default values. Later ones change only the fields that
  // were sent, plus the server state, which becomes empty when there are no headers.
  LastRequestData data = _data->GetLastRequestData().value_or(LastRequestData());
  if (sent.username) data.username = *sent.username;
  if (sent.timezone) data.timezone = *sent.timezone;
  if (sent.score_group) data.score_group = *sent.score_group;
  bool refused = false;
  data.serverState = headers ? RequestHeaders::AcceptServerState(*headers, refused) : std::string();
  // Echoing such a state would make every later request fail before it leaves.
  if (refused) TournamentsAnalytics::OnError("server_state", "invalid_value");
  _data->SetLastRequestData(std::move(data));
}

void TournamentsRequestManager::CancelActiveRequest() {
  if (!HasActiveRequest()) return;
  _caller->Abort(_activeRequestId);
  _activeRequestId = 0;
  // The results leave the pending set but not the cache, so the next request can carry them.
  _games->RemoveFromPending(_activeGames);
  _activeGames.clear();
}

void TournamentsRequestManager::ResetAllActions() {
  OnResponseSuccess.Clear();
  OnResponseRetry.Clear();
  OnResponseFail.Clear();
}

}  // namespace plumbay
