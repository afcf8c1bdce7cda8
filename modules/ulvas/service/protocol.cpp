#include "modules/ulvas/service/protocol.h"

#include "engine/base/type_table.h"
#include "engine/net/reachability.h"
#include "modules/ulvas/requests_headers_provider.h"
#include "modules/ulvas/server_link.h"

namespace plumbay::ulvas {
namespace {

HttpHeaders KeepAliveHeaders() {
  return {{"keep-alive", "timeout=600, max=1000"}, {"connection", "keep-alive"}};
}

std::string UserAgent(const IRequestsHeadersProvider& values) {
  return values.VAID() + "/" + values.AppVersion();
}

}  // namespace

void CoordContentResponseModel::Describe(TypeBuilder<CoordContentResponseModel>& type) {
  type.Field("cdn", &CoordContentResponseModel::Cdn);
}

void CoordResponseModel::Describe(TypeBuilder<CoordResponseModel>& type) {
  type.Field("errors", &CoordResponseModel::Errors)
      .Field("success", &CoordResponseModel::Success)
      .Field("content", &CoordResponseModel::Content);
}

void ResourceResponseModel::Describe(TypeBuilder<ResourceResponseModel>& type) {
  type.Field("resource_id", &ResourceResponseModel::ResourceId)
      .Field("etag", &ResourceResponseModel::ETag)
      .Field("url", &ResourceResponseModel::Url)
      .Field("expiration_time", &ResourceResponseModel::ExpirationTime);
}

HttpHeaders CoordRequestHeaders(const IRequestsHeadersProvider& values) {
  HttpHeaders headers = KeepAliveHeaders();
  headers.Set("user-agent", UserAgent(values));
  return headers;
}

HttpHeaders ContentRequestHeaders(const IRequestsHeadersProvider& values) {
  const HttpHeaders unlessEmpty = {{"x-mirel-ram", values.RAM() > 0 ? std::to_string(values.RAM()) : ""},
                                   {"x-mirel-vaid", values.VAID()},
                                   {"x-mirel-vuid", values.VUID()},
                                   {"x-mirel-platform", values.Platform()},
                                   {"x-mirel-app-version", values.AppVersion()},
                                   {"x-mirel-screen-resolution", values.ScreenResolution()},
                                   {"x-mirel-locale", values.Locale()},
                                   {"x-mirel-status", values.Status()},
                                   {"user-agent", UserAgent(values)},
                                   {"Content-Type", "application/json"}};
  HttpHeaders headers = KeepAliveHeaders();
  for (const auto& [name, value] : unlessEmpty) {
    if (!value.empty()) headers.Set(name, value);
  }
  return headers;
}

WebRequestOptions StallLimits(const UlvasServerLink& link) {
  return {.FirstByteDownloadedTimeOutSeconds = link.GetRequestStartedTimeOutSeconds(),
          .DownloadedBytesChangedTimeoutSeconds = link.GetRequestDoesntProgressTimeOutSeconds()};
}

bool CanReachService(const UlvasServerLink& link) {
  return !link.GetLink().empty() && Reachability::HasNetwork();
}

bool NeedRetryByCode(const WebRequestResponse& failure) {
  const std::string code = failure.GetHeader(WebRequestResponse::ResponseCodeHeader);
  return code != "200" && code != "304" && code != "404";
}

}  // namespace plumbay::ulvas
