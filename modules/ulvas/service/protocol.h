// What crosses the wire. "coord" gives the CDN list. "content" is told the tag held for each id, and lists
// the resources that must be downloaded; one that it leaves out is current.
#pragma once

#include <optional>

#include "engine/base/type_info.h"
#include "modules/backend/web_request_provider.h"

namespace plumbay {
class IRequestsHeadersProvider;
class UlvasServerLink;
}  // namespace plumbay

namespace plumbay::ulvas {

inline constexpr const char* CoordApi = "coord";
inline constexpr const char* ResourceApi = "content";

struct CoordContentResponseModel {
  static void Describe(TypeBuilder<CoordContentResponseModel>& type);

  std::vector<std::string> Cdn;
};

struct CoordResponseModel {
  static void Describe(TypeBuilder<CoordResponseModel>& type);

  std::vector<std::string> Errors;
  bool Success = false;
  std::optional<CoordContentResponseModel> Content;
};

struct ResourceResponseModel {
  static void Describe(TypeBuilder<ResourceResponseModel>& type);

  std::string ResourceId;
  std::string ETag;
  std::string Url;         // The path on a CDN.
  int ExpirationTime = 0;  // Seconds; 0 or less is never.
};

HttpHeaders CoordRequestHeaders(const IRequestsHeadersProvider& values);
HttpHeaders ContentRequestHeaders(const IRequestsHeadersProvider& values);
// For the CDN list and for downloads.
WebRequestOptions StallLimits(const UlvasServerLink& link);

// Whether there is both a network and a server to ask.
bool CanReachService(const UlvasServerLink& link);
bool NeedRetryByCode(const WebRequestResponse& failure);

}  // namespace plumbay::ulvas
