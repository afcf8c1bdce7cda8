// Short cuts for components. A delayed call is a routine (CallAfterSeconds and its kin, beside RoutineScope),
// owned by whoever starts it.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"

namespace plumbay {

struct HttpResponse;

namespace ComponentExt {

// A GET request that reports its progress every frame, and then either its error or its answer. It is a
// routine of that behaviour, and ends with it.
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
