// Stands in for the tournament server: "/2.0", which takes the player's news and answers with the whole
// tournament state, and "/timestamp", which gives only the server's clock in a header. The state's JSON is
// the test's; this adds the headers that the protocol puts around it and checks the request's signature.
#pragma once

#include <functional>
#include <optional>

#include "tests/module_servers/scripted_service.h"

namespace plumbay {

class TournamentService : public ScriptedService {
 public:
  static constexpr std::string_view StatePath = "/2.0";
  static constexpr std::string_view TimePath = "/timestamp";
  // The answer to a request whose signature does not hold.
  static constexpr int RefusedStatus = 403;

  explicit TournamentService(LoopbackServer& server, std::string prefix = "/tournaments");
  ~TournamentService() { Detach(); }

  // The base link that both paths follow.
  std::string Link() const { return Url(); }

  // What "/2.0" answers with; 404 until set. Each answer carries "X-Mirel-State" "state-N", N counting the
  // answers from 1.
  void SetResponse(std::string json);
  // In place of one answer for all: the JSON that "/2.0" answers a request with, made from the request.
  using Responder = std::function<std::string(const ServedRequest&)>;
  void SetResponder(Responder responder);
  // Unix seconds. Until set: the system clock.
  void SetServerTime(int64_t seconds);
  // The clock reads `seconds` now and runs on from there, as the system clock does.
  void StartClockAt(int64_t seconds);
  // Each answer of "/2.0" then carries "X-Mirel-Update-Time", this long after the server's time.
  void SetNextUpdateAfter(int64_t seconds);
  // From now on "/2.0" refuses a request whose "X-Mirel-Hash" is not the one made with this salt.
  void RequireSignature(std::string salt);

  // 64 lowercase hexadecimal digits of SHA-256 over the parts joined.
  static std::string Signature(std::string_view state, std::string_view body, std::string_view token,
                               std::string_view salt, std::string_view appId);
  // Over the request's own state, body, user token and app id.
  static bool SignatureHolds(const ServedRequest& request, std::string_view salt);

 private:
  Reply AnswerState(const ServedRequest& request);
  Reply AnswerTime() const;
  int64_t ServerTime() const;

  std::optional<std::string> _response;
  Responder _responder;
  std::optional<int64_t> _serverTime;
  int64_t _clockShift = 0;  // Ahead of the system clock, in seconds.
  std::optional<int64_t> _nextUpdateAfter;
  std::optional<std::string> _salt;
  int _answers = 0;
};

}  // namespace plumbay
