// The scene's own book-keeping: who owns the roots, who gets which hook, and what is waiting to be destroyed.
// Only this folder includes it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace plumbay {

template <class Hook>
void Component::Call(Hook hook) {
  try {
    std::invoke(hook, *this);
  } catch (...) {
    Log::CaughtException(std::string(Type().Name()) + " of " + _owner->Path());
  }
}

class World {
 public:
  static World& Get() { return Global<World>(); }

  std::vector<std::unique_ptr<SceneObject>>& Roots() { return _roots; }
  std::uint64_t Revision() const { return _revision; }
  void MarkChanged() { ++_revision; }

  void AwaitStart(Component& component) { _awaitingStart.push_back(&component); }
  void RunStarts();
  void RunUpdates();
  void RunAfterUpdates();
  void RunEndOfFrame();

  void SendFocus(bool hasFocus);
  void SendPause(bool paused);
  void SendQuit();

  void DestroyLater(Ref<SceneObject> object) { _doomedObjects.push_back(std::move(object)); }
  void DestroyLater(Ref<Component> component) { _doomedComponents.push_back(std::move(component)); }
  void DestroyDoomed();
  void DestroyRoots(bool alsoKept);

  // The dead keep their memory until no code of theirs can be on the stack. That is what makes the plain
  // pointers in the lists here, and in the walks over a tree, safe.
  void Bury(std::unique_ptr<Object> dead) { _buried.push_back(std::move(dead)); }
  void FreeBuried();

 private:
  void RunHook(std::vector<Component*>& listeners, void (Component::*hook)(), bool Component::* wanted);
  template <class Hook>
  void Broadcast(Hook hook);

  std::vector<std::unique_ptr<SceneObject>> _roots;
  std::vector<Component*> _awaitingStart, _updates, _afterUpdates, _endsOfFrame;
  std::vector<Ref<SceneObject>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
  std::vector<std::unique_ptr<Object>> _buried;
  std::uint64_t _revision = 1;
};

}  // namespace plumbay
