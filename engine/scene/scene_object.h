// A node of the scene: a name, a place in the hierarchy, a transform, and the components that make it
// something. A parent owns its children and the scene owns the roots; everyone else holds a Ref. Include
// component.h to look components up.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/prefetch.h"
#include "engine/base/type_table.h"
#include "engine/scene/component_cast.h"

namespace plumbay {

class Component;

enum class Search { ActiveOnly, IncludeInactive };

// What a re-parented object keeps.
enum class Keep { World, Local };

class SceneObject final : public Object {
 public:
  // An empty, active object in the scene.
  static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);
  // The root of a template: a tree outside the scene, which is never active and serves to be instantiated.
  static std::unique_ptr<SceneObject> CreateTemplate(std::string name);
  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // The names from the root down, joined by slashes.
  std::string Path() const;

  // From 0 to 31; cameras and rays choose by it.
  int Layer() const { return _layer; }
  void SetLayer(int layer);

  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);
  // While a component's OnEnabled or OnDisabled runs because an object above its own was switched on or off
  // (or moved), that component; null at other times. Such a component has not changed, only its activity.
  static const Component* SwitchedWithAbove();
  bool IsTemplate() const { return _isTemplate; }

  // Makes it a root that scene loads leave alone.
  void KeepAcrossScenes();

  // Takes effect when this frame's updates are over, so a button may close its own window and carry on.
  void Destroy();
  // Hooks run and references test false at once. The memory still lasts until the frame ends.
  void DestroyNow();

  // Hierarchy

  Ref<SceneObject> Parent() const { return _parent; }
  void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::World);
  // Also true of the object itself.
  bool IsInside(const SceneObject& ancestor) const;

  int ChildCount() const { return static_cast<int>(_children.size()); }
  SceneObject& Child(int index) const { return *_children.at(index); }
  // A snapshot, safe to walk while children come and go.
  std::vector<Ref<SceneObject>> Children() const;
  // By the names of children, "Panel/Title"; ".." is the parent.
  Ref<SceneObject> Find(std::string_view path) const;
  // The first of that name, depth first, active or not; the object itself counts.
  Ref<SceneObject> FindDescendant(std::string_view name) const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Transform

  Vector3 LocalPosition() const { return _position; }
  Quaternion LocalRotation() const { return _rotation; }
  Vector3 LocalScale() const { return _scale; }
  Vector3 LocalEulerAngles() const { return ToEulerAngles(_rotation); }
  void SetLocalPosition(Vector3 position);
  void SetLocalRotation(Quaternion rotation);
  void SetLocalScale(Vector3 scale);
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEulerAngles(degrees)); }

  Vector3 Position() const { return LocalToWorld()[3]; }
  Quaternion Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }
  // The product of the scales from the root down; exact unless a turned object has an unevenly scaled parent.
  Vector3 WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }
  Vector3 EulerAngles() const { return ToEulerAngles(Rotation()); }
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetEulerAngles(Vector3 degrees) { SetRotation(FromEulerAngles(degrees)); }

  const Matrix4& LocalToWorld() const;
  // Asks the cache for what LocalToWorld and Layer read, when it is already known that they will be.
  void PrefetchPlacement() const { PrefetchSpan(&_localToWorld, &_layer); }
  // The same for what a walk down the hierarchy reads as well: the children, the components and the activity.
  void PrefetchHierarchy() const { PrefetchSpan(&_children, &_activeSelf); }
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
  // An axis of scale 0 gives 0.
  Vector3 InverseTransformPoint(Vector3 world) const;

  // Components. T is a class or an interface; searches begin with this object, active or not.

  template <class T, class... Args>
  Ref<T> AddComponent(Args&&... args) {
    TypeOf<T>();
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> added = component.get();
    AddComponent(std::move(component));
    return added;
  }
  Ref<Component> AddComponent(const TypeInfo& type);

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : _components) {
      if (T* found = CastComponent<T>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }

  template <class T>
  Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
    for (const SceneObject* object = this; object; object = object->_parent) {
      if (object != this && !object->IsIncludedIn(search)) continue;
      if (Ref<T> found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  // The first component of type T on this object, and then on each one above it, active or not, that passes
  // `test`; null if none does. A walk that takes no reference, for questions asked of many objects a frame:
  // the answer is for use at once, not to be kept.
  template <class T, class Test>
  T* FindFirstInParents(const Test& test) const {
    for (const SceneObject* object = this; object; object = object->_parent) {
      for (const auto& component : object->_components) {
        if (T* found = CastComponent<T>(component.get())) {
          if (test(*found)) return found;
          break;
        }
      }
    }
    return nullptr;
  }

  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
    Ref<T> found = GetComponent<T>();
    for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
      if ((*child)->IsIncludedIn(search)) found = (*child)->GetComponentInChildren<T>(search);
    }
    return found;
  }

  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> found;
    CollectInChildren(found, search);
    return found;
  }

  // What Instantiate does. Returns the copy of `wanted`, which is part of the tree.
  static Ref<Object> Clone(const SceneObject& original, SceneObject* parent, const Object& wanted);
  // Copies the children of a template into the scene together, as roots.
  static void CloneChildren(const SceneObject& original);

 private:
  friend class Component;
  friend class World;
  class Cloner;

  SceneObject(std::string name, bool isTemplate) : _name(std::move(name)), _isTemplate(isTemplate) {}

  bool IsIncludedIn(Search search) const { return _activeSelf || search == Search::IncludeInactive; }

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : _components) {
      if (T* match = CastComponent<T>(component.get())) found.emplace_back(match);
    }
  }

  template <class T>
  void CollectInChildren(std::vector<Ref<T>>& found, Search search) const {
    Collect(found);
    for (const auto& child : _children) {
      if (child->IsIncludedIn(search)) child->CollectInChildren(found, search);
    }
  }

  // Parents before children.
  template <class Visit>
  void ForEachInTree(const Visit& visit);
  std::vector<Component*> ComponentsInTree();
  void Notify(void (Component::*hook)());

  void AddComponent(std::unique_ptr<Component> component);
  std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
  static SceneObject& Attach(std::unique_ptr<SceneObject> object, SceneObject* parent);
  std::unique_ptr<SceneObject> Detach();
  static void Wake(const std::vector<SceneObject*>& copies);
  void RefreshActivity();
  void CollectActivityChanges(std::vector<Component*>& changed);
  void Moved();
  void InvalidateMatrix();

  std::string _name;
  SceneObject* _parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;

  Vector3 _position{0};
  Quaternion _rotation = NoRotation;
  Vector3 _scale{1};
  mutable Matrix4 _localToWorld{1};
  mutable bool _matrixIsStale = true;  // If it is, so are those of all descendants.

  int _layer = 0;
  bool _isTemplate;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _keptAcrossScenes = false;
  bool _dying = false;
};

// A copy of a template or of a live object. References within the tree point into the copy.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = nullptr);

// Everything that is in the scene now.
namespace Scene {

std::vector<Ref<SceneObject>> Roots();

// The first active object of that name.
Ref<SceneObject> Find(std::string_view name);

template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
  std::vector<Ref<T>> found;
  for (const Ref<SceneObject>& root : Roots()) {
    if (!root->IsActiveSelf() && search == Search::ActiveOnly) continue;
    for (Ref<T>& component : root->GetComponentsInChildren<T>(search)) found.push_back(std::move(component));
  }
  return found;
}

template <class T>
Ref<T> FindComponent(Search search = Search::ActiveOnly) {
  const std::vector<Ref<T>> found = FindComponents<T>(search);
  return found.empty() ? nullptr : found.front();
}

// Rises whenever the picture may have changed: by itself for transforms, activity and hierarchy, and through
// MarkChanged for whatever else a component draws. While it stands still, nothing needs drawing.
std::uint64_t Revision();
void MarkChanged();

// Destroys, at once, every root that is not kept across scenes.
void Clear();

}  // namespace Scene

}  // namespace plumbay
