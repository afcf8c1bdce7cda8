/*
 * Runs the component hooks and carries out destruction in stages. RunStarts puts each component it
 * starts on the three listener lists, which RunHook walks and then thins out. Destruction waits in
 * the doomed lists for DestroyDoomed, and buried memory for FreeBuried, which erases from the
 * listener lists and so must not run while one is being walked.
 */
#include "engine/scene/world.h"

namespace plumbay {

// Hooks add to the lists that are being walked, so the walks here go by index.

void World::RunStarts() {
  for (std::size_t i = 0; i < _awaitingStart.size(); ++i) {
    Component* component = _awaitingStart[i];
    if (!component->_running || component->_started) continue;
    // Set before OnStart, so a second entry for the same component is skipped.
    component->_started = true;
    for (auto* listeners : {&_updates, &_afterUpdates, &_endsOfFrame}) listeners->push_back(component);
    component->Call(&Component::OnStart);
  }
  _awaitingStart.clear();
}

void World::RunUpdates() { RunHook(_updates, &Component::OnUpdate, &Component::_wantsUpdate); }
void World::RunAfterUpdates() {
  RunHook(_afterUpdates, &Component::OnAfterUpdate, &Component::_wantsAfterUpdate);
}
void World::RunEndOfFrame() { RunHook(_endsOfFrame, &Component::OnEndOfFrame, &Component::_wantsEndOfFrame); }

void World::RunHook(std::vector<Component*>& listeners, void (Component::*hook)(), bool Component::* wanted) {
  for (std::size_t i = 0; i < listeners.size(); ++i) {
    if (listeners[i]->_running) listeners[i]->Call(hook);
  }
  // Erasing waits for the end of the walk because it shifts the indexes. Listeners that a hook
  // adds are still reached, as the size is read anew at each step.
  std::erase_if(listeners, [&](const Component* component) { return !(component->*wanted); });
}

template <class Hook>
void World::Broadcast(Hook hook) {
  for (const Ref<Component>& component : Scene::FindComponents<Component>()) {
    if (component && component->_created) component->Call(hook);
  }
}

void World::SendFocus(bool hasFocus) {
  Broadcast([&](Component& component) { component.OnFocusChanged(hasFocus); });
}

void World::SendPause(bool paused) {
  Broadcast([&](Component& component) { component.OnPauseChanged(paused); });
}

void World::SendQuit() { Broadcast(&Component::OnQuit); }

void World::DestroyDoomed() {
  // Each list is taken away before it is walked, so what a hook dooms meanwhile lands in a fresh
  // list and is picked up later in this loop.
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (component) component->DestroyNow();
    }
    for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {})) {
      if (object) object->DestroyNow();
    }
  }
}

void World::DestroyRoots(bool alsoKept) {
  // They go as the children of one object, so that all have had their hooks before any tests as gone.
  std::vector<SceneObject*> leaving;
  // Gathered first, so that detaching cannot disturb this walk.
  for (const auto& root : _roots) {
    if (!root->_dying && (alsoKept || !root->_keptAcrossScenes)) leaving.push_back(root.get());
  }
  SceneObject& bundle = *SceneObject::Create("");
  for (SceneObject* root : leaving) SceneObject::Attach(root->Detach(), &bundle);
  bundle.DestroyNow();
}

void World::FreeBuried() {
  while (!_buried.empty()) {
    // Plain pointers to the dying must go while _dying can still be read from their memory.
    for (auto* listeners : {&_awaitingStart, &_updates, &_afterUpdates, &_endsOfFrame}) {
      std::erase_if(*listeners, [](const Component* component) { return component->_dying; });
    }
    // A destructor may bury more.
    std::exchange(_buried, {}).clear();
  }
}

}  // namespace plumbay
