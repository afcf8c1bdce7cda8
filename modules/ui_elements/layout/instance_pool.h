// For rows whose length changes: what is left over is kept, inactive, for the next time.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace plumbay {

// Makes the first `count` of the pool active, adding copies of `original` where it has too few.
template <class T>
void ActivateFirst(std::vector<Ref<T>>& pool, int count, Ref<T> original, SceneObject& parent) {
  while (std::ssize(pool) < count) pool.push_back(Instantiate(original, &parent));
  for (int i = 0; i < std::ssize(pool); ++i) pool[i]->Owner().SetActive(i < count);
}

}  // namespace plumbay
