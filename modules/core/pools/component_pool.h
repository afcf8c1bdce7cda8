// Repeated views are taken from a pool and given back rather than cloned and destroyed. A pool owns nothing:
// its objects stay in the scene, inactive while free, and one that is destroyed meanwhile is passed over.
#pragma once

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace plumbay {

namespace detail {

template <std::derived_from<Component> T>
class PoolBase {
 public:
  const Ref<T>& ObjectTemplate() const { return _objectTemplate; }

 protected:
  PoolBase(Ref<T> objectTemplate, Ref<SceneObject> parent)
      : _objectTemplate(std::move(objectTemplate)), _parent(std::move(parent)) {
    if (!_objectTemplate) throw std::invalid_argument("template");
  }

  std::vector<Ref<T>> Children() const {
    return _parent ? _parent->GetComponentsInChildren<T>(Search::IncludeInactive) : std::vector<Ref<T>>();
  }

  // The one freed last; empty when there is none.
  Ref<T> TakeFree() {
    Ref<T> object;
    for (; !object && !_pool.empty(); _pool.pop_back()) object = _pool.back();
    return object;
  }

  // Deactivating the object also stops its routines. Null, or one that is free already, changes nothing.
  void Free(const Ref<T>& object) {
    if (!object || std::ranges::find(_pool, object) != _pool.end()) return;
    _pool.push_back(object);
    object->Owner().SetActive(false);
  }

  Ref<T> _objectTemplate;
  Ref<SceneObject> _parent;

 private:
  std::vector<Ref<T>> _pool;
};

}  // namespace detail

template <class T>
class ComponentPool : public detail::PoolBase<T> {
 public:
  // With `cacheInChildren`, what already stands under `parent` is handed out first, in hierarchy order.
  explicit ComponentPool(Ref<T> objectTemplate, Ref<SceneObject> parent = nullptr,
                         bool cacheInChildren = false)
      : detail::PoolBase<T>(std::move(objectTemplate), std::move(parent)) {
    if (!cacheInChildren) return;
    const std::vector<Ref<T>> children = this->Children();
    for (const Ref<T>& child : children | std::views::reverse) this->Free(child);
  }

  // Without `activate`, a reused object stays inactive and a clone is as its template.
  Ref<T> GetObject(const Ref<SceneObject>& parent, const std::string& name, bool activate) {
    Ref<T> object = this->TakeFree();
    if (object) {
      object->Owner().SetParent(parent, Keep::Local);
    } else {
      object = Instantiate(this->_objectTemplate, parent);
    }
    if (!name.empty()) object->Owner().SetName(name);
    if (activate) object->Owner().SetActive(true);
    return object;
  }
  Ref<T> GetObject(const std::string& name, bool activate) {
    return GetObject(this->_parent, name, activate);
  }
  Ref<T> GetObject(bool activate) { return GetObject(std::string(), activate); }

  void ReturnToPool(const Ref<T>& object) { this->Free(object); }
  void ReturnToPool(const std::vector<Ref<T>>& objects) {
    for (const Ref<T>& object : objects) ReturnToPool(object);
  }
};

// Also knows the objects in use, for lists: ask for rows 0 to n - 1, then ReturnToPool(n) frees the surplus.
template <class T>
class ComponentPoolExtended : public detail::PoolBase<T> {
 public:
  // With `dontDisable`, adopted children that are active count as in use.
  explicit ComponentPoolExtended(Ref<T> objectTemplate, Ref<SceneObject> parent = nullptr,
                                 bool cacheInChildren = false, bool dontDisable = false)
      : detail::PoolBase<T>(std::move(objectTemplate), std::move(parent)) {
    if (!cacheInChildren) return;
    for (const Ref<T>& child : this->Children()) {
      if (dontDisable && child->Owner().IsActiveSelf()) {
        _active.push_back(child);
      } else {
        this->Free(child);
      }
    }
  }

  const std::vector<Ref<T>>& Active() const { return _active; }

  // The object in use at `index`, unchanged, or else one more.
  Ref<T> GetObject(bool activate, int index) {
    return index < std::ssize(_active) ? _active.at(index) : GetObject(activate);
  }
  // Only a clone takes the name.
  Ref<T> GetObject(const std::string& name, bool activate) {
    Ref<T> object = this->TakeFree();
    if (!object) {
      object = Instantiate(this->_objectTemplate, this->_parent);
      if (!name.empty()) object->Owner().SetName(name);
    }
    if (activate) object->Owner().SetActive(true);
    return _active.emplace_back(object);
  }
  Ref<T> GetObject(bool activate) { return GetObject(std::string(), activate); }

  // These two take copies, because their argument may be Active() or a part of it.
  void ReturnToPool(Ref<T> object) {
    this->Free(object);
    std::erase(_active, object);
  }
  void ReturnToPool(std::vector<Ref<T>> objects) {
    for (const Ref<T>& object : objects) ReturnToPool(object);
  }
  // Leaves the first `restCount` in use.
  void ReturnToPool(int restCount) {
    while (std::ssize(_active) > std::max(restCount, 0)) ReturnToPool(_active.back());
  }

 private:
  std::vector<Ref<T>> _active;
};

}  // namespace plumbay
