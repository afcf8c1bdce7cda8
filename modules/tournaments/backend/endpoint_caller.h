// One path of the tournament server. A POST carries a signed, compressed JSON body (or none) and reports the
// server's clock and its next-update time from every answer, failed or not, before the caller sees it. The
// link, the time-out and the signing salt are settings, never constants here.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/net/http_headers.h"
#include "modules/tournaments/backend/app_info_provider.h"
#include "modules/tournaments/protocol/request_headers.h"

namespace plumbay {

class IWebRequestProvider;

struct TournamentsServerSettings {
  std::string Link;
  int TimeoutSeconds = 5;
  std::string Salt;
};

class BackendControllerBase : public Tracked {
 public:
  // Success, the decoded body, and the headers (none when the exchange got none).
  using Callback = std::function<void(bool, const std::string&, const std::optional<HttpHeaders>&)>;

  // Throws std::invalid_argument for an empty endpoint.
  BackendControllerBase(std::string endPoint, std::shared_ptr<IWebRequestProvider> requests,
                        std::shared_ptr<const AppInfoProvider> appInfo, TournamentsServerSettings server);

  // The request's id, or 0 when none was made. `body` is the JSON text, none for a POST without bytes.
  int64_t Request(const HeadersInfo& info, const std::optional<std::string>& body, Callback callback);
  int64_t RequestGet(const HeadersInfo& info);
  void Abort(int64_t requestId);

  // Server time, Unix seconds.
  Event<int64_t> OnTimeStampReceived;
  // When to ask again, on the server's clock.
  Event<int64_t> OnNextUpdateTimeStampReceived;

 private:
  void TryUpdateTimestamp(const std::optional<HttpHeaders>& headers);
  void TryUpdateNextTimeUpdate(const std::optional<HttpHeaders>& headers);

  std::string _endPoint;
  std::shared_ptr<IWebRequestProvider> _requests;
  std::shared_ptr<const AppInfoProvider> _appInfo;
  TournamentsServerSettings _server;
};

}  // namespace plumbay
