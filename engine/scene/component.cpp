/*
 * Takes a component through its hooks by comparing what has run with what its flags now ask for,
 * so a repeated call without a change runs nothing.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace plumbay {

void Component::Describe(TypeBuilder<Component>& type) { type.Field("enabled", &Component::_enabled); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (!_owner) return;
  Scene::MarkChanged();
  if (_created) RunDueHooks();
}

void Component::Destroy() { World::Get().DestroyLater(Ref(this)); }

void Component::DestroyNow() {
  if (_dying) return;
  // Set before any hook, so that a nested call returns early and a running component gets
  // OnDisabled ahead of OnDestroyed.
  _dying = true;
  RunDueHooks();
  RunDestroyedHook();
  EndLifetime();
  // Looked up after the hooks, which may have changed the list.
  const auto slot = std::ranges::find(_owner->_components, this, &std::unique_ptr<Component>::get);
  World::Get().Bury(std::move(*slot));
  _owner->_components.erase(slot);
  Scene::MarkChanged();
}

void Component::RunDueHooks() {
  if (!_created && !_dying && _owner->_activeInHierarchy) {
    _created = true;
    Call(&Component::OnCreated);
  }
  const bool shouldRun = _created && !_dying && IsActiveAndEnabled();
  if (shouldRun == _running) return;
  // Recorded before the hook, which may itself call SetEnabled and come back here.
  _running = shouldRun;
  if (_running && !_started) World::Get().AwaitStart(*this);
  Call(_running ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::RunDestroyedHook() {
  if (_created) Call(&Component::OnDestroyed);
  OnObjectDeactivated();
}

}  // namespace plumbay
