// Actions that wait, and other short cuts for components. A wait is a routine of the behaviour it is given,
// so it ends with that behaviour or through its handle. An empty action is skipped.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"

namespace plumbay {

struct HttpResponse;

namespace ComponentExt {

// A delay of less than a millisecond either way means the next frame; a more negative one means now.
RoutineHandle InvokeAction(const Ref<Behaviour>& behaviour, Action action, float delay,
                           bool isRealTime = false);
// The same, but the shortest delay ends with this frame.
RoutineHandle InvokeActionByEndOfFrame(const Ref<Behaviour>& behaviour, Action action, float delay,
                                       bool isRealTime = false);
// After that many ends of frame: 1 is the end of this one, and 0 is now.
RoutineHandle DelayFrames(const Ref<Behaviour>& behaviour, Action action, int frames);

// A GET request that reports its progress every frame, and then either its error or its answer.
void Download(const Ref<Behaviour>& behaviour, std::string url, int timeOutSeconds,
              std::function<void(float)> onProgress, std::function<void(const std::string&)> onError,
              std::function<void(HttpResponse&)> onComplete);

// A clone beside the original.
template <std::derived_from<Component> T>
Ref<T> GetInstanceSameParent(const Ref<T>& original, bool activate) {
  const Ref<T> clone = Instantiate(original, original->Owner().Parent());
  if (activate) clone->Owner().SetActive(true);
  return clone;
}

inline void DestroyWithObject(const Ref<Component>& component) {
  if (component) component->Owner().Destroy();
}

}  // namespace ComponentExt

}  // namespace plumbay
