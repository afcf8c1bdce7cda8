// The awards screen's recycled objects: each is in use or free, and collecting or releasing it switches it on
// or off. The pool only grows; it sits on the engine's cell pool and hands out the earliest free object.
#pragma once

#include <optional>

#include "engine/ui/controls/cell_pool.h"
#include "engine/ui/ui_component.h"

namespace plumbay {

class PoolingObject : public UiComponent {
 public:
  bool IsUsing() const { return _isUsing; }
  virtual void OnCollect() {
    _isUsing = true;
    Owner().SetActive(true);
  }
  virtual void OnRelease() {
    _isUsing = false;
    Owner().SetActive(false);
  }

 private:
  bool _isUsing = false;
};

template <std::derived_from<PoolingObject> T>
class Pooling {
 public:
  // Without it a collect finds nothing once every object is in use.
  bool CreateMoreIfNeeded = true;
  // With every object the pool makes.
  Event<const Ref<T>&>& OnObjectCreationCallBack() { return _cells.Created; }

  // Once per pool.
  Pooling& Initialize(Ref<T> referenceObject, Ref<SceneObject> parent, int amount = 0,
                      bool startState = false, Vector3 startPosition = Vector3(0)) {
    _parent = std::move(parent);
    _startPosition = startPosition;
    _cells.SetMaker(Kind, [this, prototype = std::move(referenceObject)]() -> Ref<T> {
      if (!prototype) return nullptr;
      const Ref<T> made = Instantiate(prototype, _parent);
      made->Owner().SetLocalPosition(_startPosition);
      return made;
    });
    std::vector<Ref<T>> made;
    for (int i = 0; i < amount; ++i) {
      if (const Ref<T> object = Make()) made.push_back(object);
    }
    for (const Ref<T>& object : made) startState ? object->OnCollect() : Release(object);
    return *this;
  }

  // The earliest free object, else a new one if allowed, else empty. Without a position it goes to the
  // pool's start position.
  Ref<T> Collect(const Ref<SceneObject>& parent = nullptr, std::optional<Vector3> position = std::nullopt,
                 bool localPosition = true) {
    const bool hadFree = !GetAllWithState(false).empty();
    const Ref<T> object = hadFree || CreateMoreIfNeeded ? Make() : nullptr;
    if (!object) return nullptr;
    object->Owner().SetParent(parent ? parent : _parent, Keep::Local);
    const Vector3 place = position.value_or(_startPosition);
    localPosition ? object->Owner().SetLocalPosition(place) : object->Owner().SetPosition(place);
    object->OnCollect();
    return object;
  }

  // The object stays in the pool, free. Twice is harmless.
  void Release(const Ref<T>& object) {
    if (!object) return;
    object->OnRelease();
    _cells.Return(object);
  }

  // In the order they were made.
  std::vector<Ref<T>> GetAllWithState(bool active) const {
    std::vector<Ref<T>> objects;
    for (const Ref<T>& object : _made) {
      if (object && object->IsUsing() == active) objects.push_back(object);
    }
    return objects;
  }

 private:
  static constexpr const char* Kind = "";

  Ref<T> Make() {
    const Ref<T> object = _cells.Get(Kind);
    if (object && std::ranges::find(_made, object) == _made.end()) _made.push_back(object);
    return object;
  }

  CellPool<T> _cells{PoolOrder::FirstMade};
  std::vector<Ref<T>> _made;
  Ref<SceneObject> _parent;
  Vector3 _startPosition{0};
};

}  // namespace plumbay
