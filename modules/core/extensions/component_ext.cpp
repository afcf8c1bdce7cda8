#include "modules/core/extensions/component_ext.h"

#include "engine/net/http_request.h"

namespace plumbay::ComponentExt {
namespace {

constexpr float ShortestDelay = 0.001f;

Routine InvokeImpl(Action action, float delay, bool isRealTime, Wait (*shortestWait)()) {
  if (std::abs(delay) < ShortestDelay) {
    co_await shortestWait();
  } else if (delay > 0) {
    co_await Wait(isRealTime ? Wait::Kind::RealSeconds : Wait::Kind::Seconds, delay);
  }
  if (action) action();
}

Routine DelayFramesImpl(Action action, int frames) {
  for (int frame = 0; frame < frames; ++frame) co_await EndOfFrame();
  if (action) action();
}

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

RoutineHandle InvokeAction(const Ref<Behaviour>& behaviour, Action action, float delay, bool isRealTime) {
  return behaviour->StartRoutine(InvokeImpl(std::move(action), delay, isRealTime, NextFrame));
}

RoutineHandle InvokeActionByEndOfFrame(const Ref<Behaviour>& behaviour, Action action, float delay,
                                       bool isRealTime) {
  return behaviour->StartRoutine(InvokeImpl(std::move(action), delay, isRealTime, EndOfFrame));
}

RoutineHandle DelayFrames(const Ref<Behaviour>& behaviour, Action action, int frames) {
  return behaviour->StartRoutine(DelayFramesImpl(std::move(action), frames));
}

void Download(const Ref<Behaviour>& behaviour, std::string url, int timeOutSeconds,
              std::function<void(float)> onProgress, std::function<void(const std::string&)> onError,
              std::function<void(HttpResponse&)> onComplete) {
  HttpOptions options{.Url = std::move(url), .TimeoutSeconds = timeOutSeconds};
  options.Headers.Set("keep-alive", "timeout=5, max=1000");
  behaviour->StartRoutine(
      Request(std::move(options), std::move(onProgress), std::move(onError), std::move(onComplete)));
}

}  // namespace plumbay::ComponentExt
