// The headers of a request to the tournament server, and its signature. The server's state is echoed back
// verbatim in a header, and the request provider refuses a request with an improper header outright, so
// whatever the server sent is checked before it is kept (AcceptServerState) and A/B group names are checked
// before they are joined: one bad character would otherwise fail every later request, across restarts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/net/http_headers.h"

namespace plumbay {

// The names travel in "X-Mirel-Action".
enum class RequestReason { empty, click, game, upgrade, relogin, session };
constexpr auto NamesOf(RequestReason) {
  return NamesInOrder<RequestReason>("empty", "click", "game", "upgrade", "relogin", "session");
}

struct HeadersInfo {
  std::string authToken;
  std::string lastState;
  RequestReason reason = RequestReason::empty;
  std::string tournamentId;
  int lastErrorCode = -1;
  std::optional<std::string> lastErrorMessage;
};

// What the request says of the app.
struct AppIdentity {
  std::string AppId;
  std::string AppVersion;
  std::vector<std::string> AbGroups;
};

namespace RequestHeaders {

// In the order the server reads them. `body` is the POST's text (empty for none); a GET has no body, and
// then neither "Content-Type" nor the signature.
HttpHeaders Build(const HeadersInfo& info, const AppIdentity& app, std::optional<std::string_view> body,
                  std::string_view salt);

// 64 lowercase hexadecimal digits of SHA-256 over the UTF-8 of the parts joined without separators.
std::string GetHash(std::string_view state, std::string_view json, std::string_view token,
                    std::string_view salt, std::string_view appId);

// Groups whose names could not travel in a header are left out.
std::string CreateAbGroupsData(const std::vector<std::string>& groups);

// The value when present and non-empty.
std::optional<std::string> RetrieveStringHeader(const HttpHeaders& headers, std::string_view key);
// The value when present and a whole number that fits 64 bits.
std::optional<int64_t> RetrieveLongHeader(const HttpHeaders& headers, std::string_view key);

// The state to echo in the next request: the answer's "X-Mirel-State", or empty text when it has none or
// one that no header may carry; `refused` then tells the caller to report it.
std::string AcceptServerState(const HttpHeaders& headers, bool& refused);

}  // namespace RequestHeaders

}  // namespace plumbay
