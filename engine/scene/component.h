// A component gives a scene object one ability. Its object owns it; everyone else holds a Ref.
//
// Hooks, in the order of a life: OnAttached, OnCreated, OnEnabled, OnStart, then each frame OnUpdate,
// OnAfterUpdate and OnEndOfFrame; OnDisabled, OnDestroyed. What a hook throws is logged and goes no further.
// The components of a template that has not been instantiated get none of them.
#pragma once

#include "engine/scene/scene_object.h"

namespace plumbay {

class Component : public Object {
 public:
  static void Describe(TypeBuilder<Component>& type);

  // The object this belongs to. Not yet there in the constructor.
  SceneObject& Owner() const { return *_owner; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _enabled && _owner->IsActiveInHierarchy(); }

  // These take away the component alone, not its object.
  void Destroy();
  void DestroyNow();

  template <class T>
  Ref<T> GetComponent() const {
    return _owner->GetComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
    return _owner->GetComponentInParent<T>(search);
  }
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
    return _owner->GetComponentInChildren<T>(search);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    return _owner->GetComponentsInChildren<T>(search);
  }

 protected:
  // The fields are set, on every component of the instance, and none has had OnCreated. Runs on inactive
  // objects too, parents first. It is for the engine's own components, which others use from OnCreated.
  virtual void OnAttached() {}
  // Once, when the object is first active: inside the add or instantiate call, if it is active then.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  // Once, before the first update, tweens or drawing that follow OnEnabled.
  virtual void OnStart() {}
  virtual void OnDisabled() {}
  // Only after OnCreated. References into the same object tree still work.
  virtual void OnDestroyed() {}

  // These three reach every created component of an active object.
  virtual void OnFocusChanged(bool /*hasFocus*/) {}
  virtual void OnPauseChanged(bool /*paused*/) {}
  virtual void OnQuit() {}

  // These three run whether or not the object is active.
  virtual void OnMoved() {}            // Its local position, rotation or scale was set.
  virtual void OnParentChanged() {}    // It, or an ancestor, has a new parent.
  virtual void OnChildrenChanged() {}  // A child came, went or changed its place among its siblings.

 private:
  friend class SceneObject;
  friend class World;

  // Private, to be overridden but never called: each default takes the component off that hook's list, which
  // is why idle objects cost nothing.
  virtual void OnUpdate() { _wantsUpdate = false; }
  virtual void OnAfterUpdate() { _wantsAfterUpdate = false; }
  virtual void OnEndOfFrame() { _wantsEndOfFrame = false; }

  virtual void OnObjectDeactivated() {}

  // Runs whichever of OnCreated, OnEnabled and OnDisabled are due.
  void RunDueHooks();
  void RunDestroyedHook();
  template <class Hook>
  void Call(Hook hook);

  SceneObject* _owner = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;  // Between OnEnabled and OnDisabled.
  bool _started = false;
  bool _dying = false;
  bool _wantsUpdate = true;
  bool _wantsAfterUpdate = true;
  bool _wantsEndOfFrame = true;
};

// A copy of a template, or of a live object, given by one of its components; returns that component's copy.
// Local position, rotation and scale are those of the original.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<SceneObject>& parent = nullptr) {
  return SceneObject::Clone(original->Owner(), parent.Get(), *original).template As<T>();
}

}  // namespace plumbay
