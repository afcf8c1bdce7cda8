// For services that are a component on an object of their own.
#pragma once

#include "engine/base/global.h"
#include "engine/scene/component.h"

namespace plumbay {

// The one T: made on first use, on an object named after the class that scene loads leave alone.
template <class T>
Ref<T> SharedComponent() {
  Ref<T>& instance = Global<Ref<T>>();
  if (!instance) {
    const Ref<SceneObject> host = SceneObject::Create(std::string(TypeName<T>()));
    host->KeepAcrossScenes();
    instance = host->AddComponent<T>();
  }
  return instance;
}

}  // namespace plumbay
