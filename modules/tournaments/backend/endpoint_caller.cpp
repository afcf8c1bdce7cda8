/*
 * Signs and posts requests to one server path and turns the headers of each answer into clock
 * events. Request builds its headers over the exact text it sends, then handles an answer in a
 * fixed order: failure report, server time, next-update time, and last the decoded body for the
 * callback. RequestGet shares the address, time-out and salt, but takes no callback and reads only
 * the server time. Both return 0 when the provider gives no handle, which the request manager
 * reads as nothing in flight.
 */
#include "modules/tournaments/backend/endpoint_caller.h"

#include <stdexcept>

#include "engine/base/strings.h"
#include "modules/backend/web_request_provider.h"
#include "modules/tournaments/analytics/tournaments_analytics.h"
#include "modules/tournaments/backend/saturating.h"
#include "modules/tournaments/backend/time_stamp_controller.h"
#include "modules/tournaments/protocol/wire_names.h"

namespace plumbay {
namespace {

constexpr int64_t SecondsPerHour = 3600;

// Ill-formed UTF-8 becomes U+FFFD, so that the JSON reader never sees it.
std::string Decode(const Bytes& bytes) {
  return bytes.empty() ? std::string() : ToUtf8(ToUtf32(AsText(bytes)));
}

// A failed exchange with the server: what went wrong, or the status that it answered with.
void ReportFailure(const WebRequestResponse& response) {
  // The error text wins over the status: an answer of 503 with an empty Error is reported as
  // "status 503".
  const std::string message =
      response.Error.empty() ? "status " + std::to_string(response.Code) : response.Error;
  TournamentsAnalytics::OnError("state_request", "download_error", message);
}

}  // namespace

BackendControllerBase::BackendControllerBase(std::string endPoint,
                                             std::shared_ptr<IWebRequestProvider> requests,
                                             std::shared_ptr<const AppInfoProvider> appInfo,
                                             TournamentsServerSettings server)
    : _endPoint(std::move(endPoint)),
      _requests(std::move(requests)),
      _appInfo(std::move(appInfo)),
      _server(std::move(server)) {
  // The member is tested, since the parameter has been moved from by now.
  if (_endPoint.empty())
    throw std::invalid_argument("[tournaments] [Backend] Invalid endpoint: " + _endPoint);
}

int64_t BackendControllerBase::Request(const HeadersInfo& info, const std::optional<std::string>& body,
                                       Callback callback) {
  // Trimmed once, so that the headers are built over the same characters that go out as bytes.
  // Without a body the headers get an empty text and the POST gets no bytes.
  const std::string text = body ? Trim(*body) : std::string();
  const HttpHeaders headers = RequestHeaders::Build(info, _appInfo->Identity(), text, _server.Salt);
  std::optional<Bytes> bytes;
  if (body) bytes = ToBytes(text);
  const auto handle =
      _requests->Post(_server.Link + _endPoint, _server.TimeoutSeconds, headers, std::move(bytes),
                      Guarded(this,
                              [this, callback = std::move(callback)](const WebRequestResponse& response) {
                                if (!response.Success) ReportFailure(response);
                                // An empty header set becomes none, which
                                // BackendErrorResponseController takes as an answer without a
                                // response code.
                                std::optional<HttpHeaders> headers;
                                if (!response.Headers.empty()) headers = response.Headers;
                                // Both clock events come before the callback, so this answer's
                                // update time cannot follow, and replace, a back-off delay that
                                // the callback sets.
                                TryUpdateTimestamp(headers);
                                TryUpdateNextTimeUpdate(headers);
                                const std::string decoded = Decode(response.Bytes);
                                if (callback) callback(response.Success, decoded, headers);
                              }),
                      WebRequestOptions{.UseGzipCompression = true, .AbortOnIncorrectHeader = true});
  return handle ? handle->Id() : 0;
}

int64_t BackendControllerBase::RequestGet(const HeadersInfo& info) {
  const HttpHeaders headers = RequestHeaders::Build(info, _appInfo->Identity(), std::nullopt, _server.Salt);
  const auto handle = _requests->Get(_server.Link + _endPoint, _server.TimeoutSeconds, headers,
                                     Guarded(this, [this](const WebRequestResponse& response) {
                                       if (!response.Headers.empty()) TryUpdateTimestamp(response.Headers);
                                     }));
  return handle ? handle->Id() : 0;
}

void BackendControllerBase::Abort(int64_t requestId) { _requests->Abort(requestId); }

void BackendControllerBase::TryUpdateTimestamp(const std::optional<HttpHeaders>& headers) {
  if (!headers) return;
  auto time = RequestHeaders::RetrieveLongHeader(*headers, WireNames::TimeHeader);
  // The second header is read only when the first gives no number; with neither, no event is
  // raised.
  if (!time) time = RequestHeaders::RetrieveLongHeader(*headers, WireNames::TimestampHeader);
  if (time) OnTimeStampReceived(*time);
}

void BackendControllerBase::TryUpdateNextTimeUpdate(const std::optional<HttpHeaders>& headers) {
  std::optional<int64_t> next =
      headers ? RequestHeaders::RetrieveLongHeader(*headers, WireNames::UpdateTimeHeader) : std::nullopt;
  if (!next) {
    // Without the header an event is still raised, with a default counted from the device's clock:
    // 6 hours give now plus 21600 seconds. A negative setting counts as 0, which means now.
    const int64_t hours = std::max(0, _appInfo->NextUpdateDefaultValueInHours());
    next = SaturatingAdd(TimeStampController::DeviceUnixNow(), hours * SecondsPerHour);
  }
  OnNextUpdateTimeStampReceived(*next);
}

}  // namespace plumbay
