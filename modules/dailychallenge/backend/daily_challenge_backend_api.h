// The client of the daily challenge's content service: the CDN list, the month catalogue, the server's month
// and the download of one month pack. It builds the headers the service expects, turns replies into records,
// drops catalogue entries that could steer a file name or name no month, and answers every failure through
// its callback; nothing is thrown to the caller.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "modules/core/failure/fallback_data.h"
#include "modules/dailychallenge/backend/daily_challenge_content.h"
#include "modules/dailychallenge/settings/daily_challenge_settings.h"
#include "modules/dailychallenge/time/daily_challenge_time_manager.h"

namespace plumbay {

class HttpRequest;
class IJsonProvider;
class IMirelAppController;
class IMirelAbController;

class DailyChallengeBackendApi : public virtual Tracked {
 public:
  enum class ResponseCode { Success = 200, NotModified = 304, BadRequest = 400, WrongResponseData = 1001 };

  // No list: keep the one you have.
  using CdnResult = std::function<void(std::optional<std::vector<std::string>> urls, std::string hash)>;
  // No catalogue: keep the one you have.
  using ConfigResult =
      std::function<void(std::optional<std::vector<DailyChallengeContent>> content, std::string hash)>;
  using ServerTimeResult = std::function<void(std::optional<ServerTime>)>;

  DailyChallengeBackendApi(DailyChallengeSettingsValues settings, std::shared_ptr<IJsonProvider> json,
                           std::shared_ptr<IMirelAppController> app, std::shared_ptr<IMirelAbController> ab);
  ~DailyChallengeBackendApi() override;

  // A base and a path with exactly one "/" between them, so that no path can replace its base.
  static std::string JoinUrl(std::string_view base, std::string_view path);

  void RequestCdn(const std::string& url, const std::string& previousHash, const std::string& appVersion,
                  FallbackDelegate onError, CdnResult onComplete);
  void RequestContent(const std::string& url, const std::string& configHash, const std::string& appVersion,
                      const std::string& fromDate, const std::string& toDate, FallbackDelegate onError,
                      ConfigResult onComplete);
  void RequestServerTime(const std::string& url, const std::string& appVersion, ServerTimeResult onComplete);
  // The caller polls the request for its progress and, once done, its answer.
  std::shared_ptr<HttpRequest> RequestResource(const std::string& url, const std::string& appVersion);
  // Ends a request whose answer is no longer wanted, and closes its connection.
  void Abandon(const std::shared_ptr<HttpRequest>& request);

  bool ValidateContent(const DailyChallengeContent* content) const;
  static bool VerifyServerTimeValid(const std::optional<ServerTime>& serverTime);

  // Aborts every request under way.
  void Dispose();

 private:
  std::shared_ptr<HttpRequest> Send(const std::string& url,
                                    std::vector<std::pair<std::string, std::string>> headers,
                                    int timeoutSeconds, uint64_t maxBodyBytes,
                                    std::function<void(HttpRequest&)> onDone);
  std::optional<std::string> UserAgent(const std::string& appVersion) const;
  std::optional<std::string> AbGroups() const;
  std::shared_ptr<HttpRequest> TakeRunning(const HttpRequest* request);

  DailyChallengeSettingsValues _settings;
  std::shared_ptr<IJsonProvider> _json;
  std::shared_ptr<IMirelAppController> _app;
  std::shared_ptr<IMirelAbController> _ab;
  std::vector<std::shared_ptr<HttpRequest>> _running;
};

}  // namespace plumbay
