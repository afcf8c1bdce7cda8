// Somewhere to look services up by type: one container, or all registered containers together.
#pragma once

#include <typeindex>
#include <vector>

#include "modules/core/context/initialize.h"
#include "modules/core/context/service.h"

namespace plumbay {

// A service with its type erased. The pointer is already cast to the type it is bound under.
class BoundObject {
 public:
  BoundObject() = default;

  template <class T>
  explicit BoundObject(const Service<T>& service) : BoundObject(service, service.Get()) {}

  // `face` is the address of the object as the type it will be bound under.
  template <class T>
  BoundObject(const Service<T>& service, void* face)
      : _object(service, face),
        _initializable(service.template As<IVInitialize>().Get()),
        _unloadable(service.template As<IVUnload>().Get()) {}

  explicit operator bool() const { return static_cast<bool>(_object); }

  // T must be the type it is bound under.
  template <class T>
  Service<T> Cast() const {
    return {_object, static_cast<T*>(_object.Get())};
  }

  // Null when the object is no such thing, or is gone.
  IVInitialize* Initializable() const { return _object ? _initializable : nullptr; }
  IVUnload* Unloadable() const { return _object ? _unloadable : nullptr; }

  // Gives the object back later without keeping it alive meanwhile.
  std::function<BoundObject()> Weak() const;

 private:
  Service<void> _object;
  IVInitialize* _initializable = nullptr;
  IVUnload* _unloadable = nullptr;
};

class IContext : public virtual Tracked {
 public:
  // Empty when the type is not bound. May create a lazily bound service.
  template <class T>
  Service<T> GetInstance() {
    return GetInstanceOfType(typeid(T)).template Cast<T>();
  }

  virtual BoundObject GetInstanceOfType(std::type_index type) = 0;
  virtual std::vector<std::type_index> GetBoundTypes() const = 0;

  Event<std::type_index> TypeBound;
  Event<IVInitialize&> ObjectInitialized;
};

}  // namespace plumbay
