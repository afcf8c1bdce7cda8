#include "modules/core/extensions/component_ext.h"

#include "engine/net/http_request.h"

namespace plumbay::ComponentExt {
namespace {

Routine Request(HttpOptions options, std::function<void(float)> onProgress,
                std::function<void(const std::string&)> onError,
                std::function<void(HttpResponse&)> onComplete) {
  HttpRequest request(std::move(options));
  while (!request.IsDone()) {
    if (onProgress) onProgress(request.DownloadProgress());
    co_await NextFrame();
  }
  HttpResponse& response = request.Response();
  if (!response.Succeeded()) {
    if (onError) onError(response.Error);
  } else if (onComplete) {
    onComplete(response);
  }
}

}  // namespace

void Download(const Ref<Behaviour>& behaviour, std::string url, int timeOutSeconds,
              std::function<void(float)> onProgress, std::function<void(const std::string&)> onError,
              std::function<void(HttpResponse&)> onComplete) {
  HttpOptions options{.Url = std::move(url), .TimeoutSeconds = timeOutSeconds};
  options.Headers.Set("keep-alive", "timeout=5, max=1000");
  behaviour->StartRoutine(
      Request(std::move(options), std::move(onProgress), std::move(onError), std::move(onComplete)));
}

}  // namespace plumbay::ComponentExt
