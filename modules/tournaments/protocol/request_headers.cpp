/*
 * Builds the headers of a request, signs its body and reads typed values back from an answer's
 * headers. The signature covers the same state, token and app id that Build sends, plus the body
 * and a salt that is not put in any header. Optional values that are empty are left out rather
 * than sent blank. The state taken by AcceptServerState is meant to return as lastState in the
 * next request.
 */
#include "modules/tournaments/protocol/request_headers.h"

#include <charconv>

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "modules/backend/header_validator.h"
#include "modules/core/checksums/hash_utils.h"
#include "modules/tournaments/protocol/wire_names.h"

namespace plumbay {
namespace {

void TryAddItem(HttpHeaders& headers, std::string_view key, const std::string& value) {
  if (!value.empty()) headers.Set(std::string(key), value);
}

bool CanTravel(std::string_view value) {
  return HeaderValidator::ValidateHeaderValue(value) == HeaderErrorType::None;
}

}  // namespace

std::string RequestHeaders::CreateAbGroupsData(const std::vector<std::string>& groups) {
  std::vector<std::string> kept;
  for (const std::string& group : groups) {
    // One improper name costs only itself: "a", an empty name and "b" are joined as "a,b".
    if (!group.empty() && CanTravel(group)) kept.push_back(group);
  }
  return Join(kept, ",");
}

std::string RequestHeaders::GetHash(std::string_view state, std::string_view json, std::string_view token,
                                    std::string_view salt, std::string_view appId) {
  std::string joined;
  // The order of the parts belongs to the signature; changing it gives another hash for the same
  // request. An empty part adds nothing to the text.
  for (const std::string_view part : {state, json, token, salt, appId}) joined += part;
  return HashUtils::GetHashUtf8Encoding(joined, HashAlgorithmType::SHA256);
}

HttpHeaders RequestHeaders::Build(const HeadersInfo& info, const AppIdentity& app,
                                  std::optional<std::string_view> body, std::string_view salt) {
  HttpHeaders headers;
  TryAddItem(headers, WireNames::VuidHeader, info.authToken);
  TryAddItem(headers, WireNames::VaidHeader, app.AppId);
  TryAddItem(headers, WireNames::VersionHeader, app.AppVersion);
  headers.Set("user-agent", app.AppId + "/" + app.AppVersion);
  headers.Set("connection", "keep-alive");
  headers.Set("keep-alive", "timeout=600, max=1000");
  TryAddItem(headers, WireNames::AbHeader, CreateAbGroupsData(app.AbGroups));
  TryAddItem(headers, WireNames::StateHeader, info.lastState);
  if (info.reason != RequestReason::empty)
    headers.Set(std::string(WireNames::ActionHeader), std::string(NameOf(info.reason)));
  TryAddItem(headers, WireNames::TournamentHeader, info.tournamentId);
  // The default -1 and 0 both mean there is no error to report. Code 500 with the message
  // "timeout" travels as "500,timeout", and without a message as "500".
  if (info.lastErrorCode > 0) {
    headers.Set(std::string(WireNames::LastErrorHeader),
                info.lastErrorMessage && !info.lastErrorMessage->empty()
                    ? Format("{0},{1}", info.lastErrorCode, *info.lastErrorMessage)
                    : std::to_string(info.lastErrorCode));
  }
  // A body that is present but empty is still signed; only an absent one skips both headers.
  if (body) {
    headers.Set("Content-Type", "application/json");
    headers.Set(std::string(WireNames::HashHeader),
                GetHash(info.lastState, *body, info.authToken, salt, app.AppId));
  }
  return headers;
}

std::optional<std::string> RequestHeaders::RetrieveStringHeader(const HttpHeaders& headers,
                                                                std::string_view key) {
  std::optional<std::string> value = headers.Find(key);
  if (value && value->empty()) value.reset();
  return value;
}

std::optional<int64_t> RequestHeaders::RetrieveLongHeader(const HttpHeaders& headers, std::string_view key) {
  const std::optional<std::string> text = RetrieveStringHeader(headers, key);
  if (!text) return std::nullopt;
  const std::string trimmed = Trim(*text);
  int64_t number = 0;
  const char* end = trimmed.data() + trimmed.size();
  const auto [last, error] = std::from_chars(trimmed.data(), end, number);
  // The whole text must be the number: "42" is read, while "42x", "+42" and a value beyond 64 bits
  // give nothing.
  if (error != std::errc() || last != end || trimmed.empty()) return std::nullopt;
  return number;
}

std::string RequestHeaders::AcceptServerState(const HttpHeaders& headers, bool& refused) {
  std::string state = RetrieveStringHeader(headers, WireNames::StateHeader).value_or("");
  refused = !CanTravel(state);
  if (refused) state.clear();
  return state;
}

}  // namespace plumbay
