#include "modules/dailychallenge/backend/daily_challenge_backend_api.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/net/http_request.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "modules/core/json/json_provider.h"
#include "modules/dailychallenge/analytics/daily_challenge_analytics.h"
#include "modules/dailychallenge/daily_challenge_constants.h"
#include "modules/wrappers/ab/ab_controller.h"
#include "modules/wrappers/app/app_controller.h"

namespace plumbay {

namespace {

using DailyChallengeAnalytics::ErrorCode;
using DailyChallengeAnalytics::ErrorType;

constexpr std::string_view EtagHeader = "x-mirel-etag";
constexpr int NotModified = 304;

// The one name per kind of failure that analytics receive in place of a compiler's type name.
std::string ExceptionName(const std::exception& error) {
  return dynamic_cast<const JsonError*>(&error) != nullptr ? "JsonError" : "Exception";
}

std::string KeepAlive(int seconds) { return fmt::format("timeout={}, max=1000", seconds); }

void ReportContentError(ErrorCode code, std::string_view context) {
  DailyChallengeAnalytics::DailyChallengeError(code, context, ErrorType::dc_content);
}

// Whether the service's answer, or the lack of one, is a failure; each failure is reported under the
// request's path.
bool Failed(std::string_view path, const HttpRequest& request) {
  const HttpResponse& response = request.Response();
  if (response.Succeeded()) return false;
  DailyChallengeAnalytics::ServiceRequestFailed(path, request.Url(), response.Error);
  return true;
}

std::shared_ptr<ServerFallbackData> ServerFailure(const HttpRequest& request, DateTime started) {
  auto failure = std::make_shared<ServerFallbackData>();
  failure->Url = request.Url();
  failure->Message = request.Response().Error;
  failure->ServerCode = static_cast<int>(request.Response().Code);
  failure->Time1s = DailyChallengeTimeManager::GetTime1s(started);
  return failure;
}

}  // namespace

DailyChallengeBackendApi::DailyChallengeBackendApi(DailyChallengeSettingsValues settings,
                                                   std::shared_ptr<IJsonProvider> json,
                                                   std::shared_ptr<IMirelAppController> app,
                                                   std::shared_ptr<IMirelAbController> ab)
    : _settings(std::move(settings)), _json(std::move(json)), _app(std::move(app)), _ab(std::move(ab)) {}

DailyChallengeBackendApi::~DailyChallengeBackendApi() { Dispose(); }

std::string DailyChallengeBackendApi::JoinUrl(std::string_view base, std::string_view path) {
  while (base.ends_with('/')) base.remove_suffix(1);
  while (path.starts_with('/')) path.remove_prefix(1);
  return fmt::format("{}/{}", base, path);
}

std::optional<std::string> DailyChallengeBackendApi::UserAgent(const std::string& appVersion) const {
  try {
    if (!_app) return std::nullopt;
    return fmt::format("{}/{}", _app->Vaid(), appVersion);
  } catch (const std::exception&) {
    return std::nullopt;  // The identifier is not known yet; the request goes without it.
  }
}

std::optional<std::string> DailyChallengeBackendApi::AbGroups() const {
  try {
    if (!_ab) return std::nullopt;
    return fmt::format("{}", fmt::join(_ab->ActualGroups(), ","));
  } catch (const std::exception&) {
    return std::nullopt;  // The groups are not known yet; the request goes without them.
  }
}

std::shared_ptr<HttpRequest> DailyChallengeBackendApi::TakeRunning(const HttpRequest* request) {
  const auto found =
      std::ranges::find_if(_running, [&](const auto& running) { return running.get() == request; });
  if (found == _running.end()) return nullptr;
  std::shared_ptr<HttpRequest> taken = *found;
  _running.erase(found);
  return taken;
}

std::shared_ptr<HttpRequest> DailyChallengeBackendApi::Send(
    const std::string& url, std::vector<std::pair<std::string, std::string>> headers, int timeoutSeconds,
    uint64_t maxBodyBytes, std::function<void(HttpRequest&)> onDone) {
  HttpOptions options{
      .Url = url, .TimeoutSeconds = std::max(timeoutSeconds, 0), .MaxBodyBytes = maxBodyBytes};
  for (auto& [name, value] : headers) options.Headers.Set(std::move(name), std::move(value));
  auto holder = std::make_shared<std::weak_ptr<HttpRequest>>();
  auto request =
      std::make_shared<HttpRequest>(std::move(options), [this, holder, onDone = std::move(onDone)] {
        const std::shared_ptr<HttpRequest> done = holder->lock();
        if (!done) return;
        const std::shared_ptr<HttpRequest> keep = TakeRunning(done.get());
        if (onDone) onDone(*done);
      });
  *holder = request;
  _running.push_back(request);
  return request;
}

void DailyChallengeBackendApi::RequestCdn(const std::string& url, const std::string& previousHash,
                                          const std::string& appVersion, FallbackDelegate onError,
                                          CdnResult onComplete) {
  std::vector<std::pair<std::string, std::string>> headers;
  if (!previousHash.empty()) headers.emplace_back("If-None-Match", previousHash);
  headers.emplace_back("keep-alive", KeepAlive(_settings.RequestTimeoutConfigs));
  if (auto agent = UserAgent(appVersion)) headers.emplace_back("user-agent", std::move(*agent));
  const DateTime started = DailyChallengeTimeManager::Now();
  Send(JoinUrl(url, DailyChallengeConstants::GetCdnRequest), std::move(headers),
       _settings.RequestTimeoutConfigs, BodyLimits::Json,
       [this, started, previousHash, onError = std::move(onError),
        onComplete = std::move(onComplete)](HttpRequest& request) {
         const HttpResponse& response = request.Response();
         if (response.Code == NotModified) return onComplete(std::nullopt, previousHash);
         if (Failed(DailyChallengeConstants::GetCdnRequest, request))
           return onError(*ServerFailure(request, started));
         const std::string body = response.Text();
         std::optional<CdnResponse> reply;
         try {
           reply = _json->FromJson<std::optional<CdnResponse>>(body);
         } catch (const std::exception& error) {
           ReportContentError(ErrorCode::CantParseCdn, ExceptionName(error) + "::" + body);
           return onError(ExceptionFallbackData(std::current_exception()));
         }
         if (reply && reply->content && reply->content->cdn) {
           return onComplete(reply->content->cdn, response.Headers.Find(EtagHeader).value_or(""));
         }
         ReportContentError(ErrorCode::EmptyCdnList, body);
         ServerFallbackData failure;
         failure.Message = reply && !reply->errors.empty() ? fmt::format("{}", fmt::join(reply->errors, "\n"))
                                                           : "result is null";
         failure.ServerCode = static_cast<int>(ResponseCode::WrongResponseData);
         failure.Time1s = DailyChallengeTimeManager::GetTime1s(started);
         onError(failure);
       });
}

void DailyChallengeBackendApi::RequestContent(const std::string& url, const std::string& configHash,
                                              const std::string& appVersion, const std::string& fromDate,
                                              const std::string& toDate, FallbackDelegate onError,
                                              ConfigResult onComplete) {
  std::vector<std::pair<std::string, std::string>> headers = {
      {"x-mirel-from", fromDate},
      {"x-mirel-to", toDate},
      {"x-mirel-status", "published"},
      // The service knows no other platform's packs.
      {"x-mirel-platform", "android"},
      {"x-mirel-ram", std::to_string(Application::SystemMemoryMegabytes())},
  };
  if (auto groups = AbGroups()) headers.emplace_back("x-mirel-ab", std::move(*groups));
  if (auto agent = UserAgent(appVersion)) headers.emplace_back("user-agent", std::move(*agent));
  headers.emplace_back("x-mirel-vaid", std::to_string(_settings.AppId));
  headers.emplace_back("x-mirel-vuid", _app ? _app->Vuid() : "");
  headers.emplace_back("x-mirel-app-version", appVersion);
  headers.emplace_back("x-mirel-module-version", DailyChallengeConstants::PackageVersion);
  headers.emplace_back("x-mirel-screen-resolution", fmt::format("{}x{}", Screen::Width(), Screen::Height()));
  if (!configHash.empty()) headers.emplace_back("If-None-Match", configHash);
  const DateTime started = DailyChallengeTimeManager::Now();
  Send(JoinUrl(url, DailyChallengeConstants::GetContentRequest), std::move(headers),
       _settings.RequestTimeoutContent, BodyLimits::Json,
       [this, started, configHash, fromDate, toDate, onError = std::move(onError),
        onComplete = std::move(onComplete)](HttpRequest& request) {
         const HttpResponse& response = request.Response();
         const bool success = !Failed(DailyChallengeConstants::GetContentRequest, request);
         const std::string error = success              ? ""
                                   : response.Code == 0 ? "timeout"
                                                        : std::to_string(response.Code);
         DailyChallengeAnalytics::DailyChallengeDownloadCatalogFinished(fromDate, toDate, success, error);
         if (response.Code == NotModified) return onComplete(std::nullopt, configHash);
         if (!success) return onError(*ServerFailure(request, started));
         const std::string body = response.Text();
         std::vector<std::shared_ptr<DailyChallengeContent>> entries;
         try {
           entries = _json->FromJson<std::vector<std::shared_ptr<DailyChallengeContent>>>(body);
         } catch (const std::exception& parseError) {
           ReportContentError(ErrorCode::CantParseContent, ExceptionName(parseError) + "::" + body);
           return onError(ExceptionFallbackData(std::current_exception()));
         }
         std::vector<DailyChallengeContent> valid;
         for (const auto& entry : entries) {
           if (ValidateContent(entry.get())) valid.push_back(*entry);
         }
         onComplete(std::move(valid), response.Headers.Find(EtagHeader).value_or(""));
       });
}

void DailyChallengeBackendApi::RequestServerTime(const std::string& url, const std::string& appVersion,
                                                 ServerTimeResult onComplete) {
  std::vector<std::pair<std::string, std::string>> headers;
  if (auto agent = UserAgent(appVersion)) headers.emplace_back("user-agent", std::move(*agent));
  Send(JoinUrl(url, DailyChallengeConstants::GetServerTimeRequest), std::move(headers),
       _settings.RequestServerTimeTimeout, BodyLimits::Json,
       [this, onComplete = std::move(onComplete)](HttpRequest& request) {
         const HttpResponse& response = request.Response();
         if (Failed(DailyChallengeConstants::GetServerTimeRequest, request) || response.Body.empty())
           return onComplete(std::nullopt);
         const std::string body = response.Text();
         try {
           const auto serverTime = _json->FromJson<std::optional<ServerTime>>(body);
           onComplete(VerifyServerTimeValid(serverTime) ? serverTime : std::nullopt);
         } catch (const std::exception& error) {
           ReportContentError(ErrorCode::CantParseServerTime, body + "::" + ExceptionName(error));
           onComplete(std::nullopt);
         }
       });
}

std::shared_ptr<HttpRequest> DailyChallengeBackendApi::RequestResource(const std::string& url,
                                                                       const std::string& appVersion) {
  std::vector<std::pair<std::string, std::string>> headers = {
      {"keep-alive", KeepAlive(_settings.RequestTimeoutContent)}};
  if (auto agent = UserAgent(appVersion)) headers.emplace_back("user-agent", std::move(*agent));
  return Send(url, std::move(headers), _settings.RequestTimeoutContent, BodyLimits::Pack, {});
}

void DailyChallengeBackendApi::Abandon(const std::shared_ptr<HttpRequest>& request) {
  TakeRunning(request.get());
  request->Abort();
}

bool DailyChallengeBackendApi::ValidateContent(const DailyChallengeContent* content) const {
  if (content == nullptr) return false;
  const auto reject = [](std::string_view context) {
    ReportContentError(ErrorCode::ContentIsNotValid, context);
    return false;
  };
  const std::string& date = content->date;
  const std::size_t split = date.find('_');
  if (date.empty() || split == std::string::npos || date.find('_', split + 1) != std::string::npos) {
    return reject("date=" + date);
  }
  const std::string monthText = date.substr(0, split);
  const std::string yearText = date.substr(split + 1);
  const std::optional<std::uint8_t> month = ParseNumber<std::uint8_t>(monthText);
  if (!month) return reject("dateParts[0]=" + monthText);
  if (*month < 1 || *month > 12) return reject(fmt::format("month={}", *month));
  const std::optional<std::uint16_t> year = ParseNumber<std::uint16_t>(yearText);
  if (!year) return reject("dateParts[1]=" + yearText);
  if (*year > 9999) return reject(fmt::format("year={}", *year));
  // Reported, but the entry is still used.
  if (content->award_id == 0) ReportContentError(ErrorCode::ContentIsNotValid, "award_id=0");
  // The version becomes part of a file name, so it may name no other folder.
  const std::string& updatedAt = content->updated_at;
  if (updatedAt.empty() || updatedAt.find_first_of(std::string_view("/\0", 2)) != std::string::npos) {
    return reject("updated_at=" + updatedAt);
  }
  if (!_settings.UseLocalZor && content->dc_path.empty()) return reject("dc_path=");
  return true;
}

bool DailyChallengeBackendApi::VerifyServerTimeValid(const std::optional<ServerTime>& serverTime) {
  return serverTime && serverTime->IsValid();
}

void DailyChallengeBackendApi::Dispose() {
  std::vector<std::shared_ptr<HttpRequest>> running = std::move(_running);
  _running.clear();
  for (const auto& request : running) request->Abort();
}

}  // namespace plumbay
