/*
 * Plays the tournament server: a POST on the state path is checked for its signature, answered
 * with a fixed or computed body, and stamped with the time and a new state. The time path gives
 * the clock alone. The setters change the settings under the lock that the base class holds during
 * an answer. The clock either stands still at a set time or runs at a fixed distance from the
 * system's.
 */
#include "tests/module_servers/tournament_service.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <chrono>

namespace plumbay {
namespace {

int64_t SystemSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

TournamentService::TournamentService(LoopbackServer& server, std::string prefix)
    : ScriptedService(server, std::move(prefix)) {
  Route(StatePath, [this](const ServedRequest& request) { return AnswerState(request); });
  Route(TimePath, [this](const ServedRequest& request) {
    return request.Method == "GET" ? AnswerTime() : WrongMethod();
  });
}

void TournamentService::SetResponse(std::string json) {
  const auto lock = Lock();
  _response = std::move(json);
}

void TournamentService::SetResponder(Responder responder) {
  const auto lock = Lock();
  _responder = std::move(responder);
}

void TournamentService::SetServerTime(int64_t seconds) {
  const auto lock = Lock();
  _serverTime = seconds;
}

// Clears the fixed time, which would otherwise win, and keeps the distance to the system clock.
// Started at 1000 when the system reads 1500, the shift is -500, and ten seconds later the service
// tells 1010.
void TournamentService::StartClockAt(int64_t seconds) {
  const auto lock = Lock();
  _serverTime.reset();
  _clockShift = seconds - SystemSeconds();
}

void TournamentService::SetNextUpdateAfter(int64_t seconds) {
  const auto lock = Lock();
  _nextUpdateAfter = seconds;
}

// Until this is called, requests are answered without a look at their signature.
void TournamentService::RequireSignature(std::string salt) {
  const auto lock = Lock();
  _salt = std::move(salt);
}

// Joins the five parts in this order with nothing between them and gives the SHA-256 digest in
// lowercase hex, two digits per byte, so 64 characters. Client and service must agree on the order
// and on the uncompressed body.
std::string TournamentService::Signature(std::string_view state, std::string_view body,
                                         std::string_view token, std::string_view salt,
                                         std::string_view appId) {
  const std::string signed_ = fmt::format("{}{}{}{}{}", state, body, token, salt, appId);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(signed_.data(), signed_.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("Cannot make a SHA-256 digest");
  }
  std::string hex;
  // The zero padding matters: the byte 10 has to give "0a", not "a".
  for (unsigned int at = 0; at < length; ++at) hex += fmt::format("{:02x}", digest[at]);
  return hex;
}

bool TournamentService::SignatureHolds(const ServedRequest& request, std::string_view salt) {
  // A missing header counts as empty text. That suits a first request without a state, while a
  // missing hash cannot equal the 64 digits of a digest.
  const auto header = [&](std::string_view name) { return request.Headers.Find(name).value_or(""); };
  return header("X-Mirel-Hash") == Signature(header("X-Mirel-State"), request.Body, header("X-Mirel-Vuid"),
                                             salt, header("X-Mirel-Vaid"));
}

int64_t TournamentService::ServerTime() const { return _serverTime.value_or(SystemSeconds() + _clockShift); }

Reply TournamentService::AnswerState(const ServedRequest& request) {
  if (request.Method != "POST") return WrongMethod();
  // A refusal returns before the counter below, so it uses up no state number.
  if (_salt && !SignatureHolds(request, *_salt)) return {RefusedStatus, "bad signature"};
  if (!_responder && !_response) return {.Status = 404};
  // A responder takes precedence over a fixed response. It runs with the service's lock held, so
  // it must not call the setters or the history, which would wait for that lock.
  Reply reply{200, _responder ? _responder(request) : *_response};
  reply.Headers.Set("X-Mirel-Time", std::to_string(ServerTime()));
  // Incremented before use, so successive answers carry successive numbers and a client can be
  // seen to return the latest.
  reply.Headers.Set("X-Mirel-State", fmt::format("state-{}", ++_answers));
  if (_nextUpdateAfter)
    reply.Headers.Set("X-Mirel-Update-Time", std::to_string(ServerTime() + *_nextUpdateAfter));
  return reply;
}

Reply TournamentService::AnswerTime() const {
  return {.Status = 200, .Headers = {{"X-Mirel-Time", std::to_string(ServerTime())}}};
}

}  // namespace plumbay
