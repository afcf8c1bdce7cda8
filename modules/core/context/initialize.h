// The initialisation protocol, for services that cannot be ready at once or that need others to be ready
// first. A container starts its services in binding order, holding back each until its dependencies are up.
//
//   class HelpDesk : public VInitializeBase {
//     void Dependencies(DependencyList& list) const override {
//       VInitializeBase::Dependencies(list);
//       list.Add<IMirelAppController>();
//     }
//     void OnInitialize() override { ...; SetInitialized(); }
//   };
#pragma once

#include <typeindex>
#include <vector>

#include "engine/base/event.h"

namespace plumbay {

// The types that must be bound, in any registered container, and initialised.
class DependencyList {
 public:
  template <class... Types>
  void Add() {
    (_types.emplace_back(typeid(Types)), ...);
  }

  const std::vector<std::type_index>& Types() const { return _types; }

 private:
  std::vector<std::type_index> _types;
};

// Inherit it as `public virtual IVInitialize`.
class IVInitialize : public virtual Tracked {
 public:
  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
  // An override calls its base's first.
  virtual void Dependencies(DependencyList& /*list*/) const {}

  Event<IVInitialize&> Initialized;
};

// Starts once and finishes once; a second time throws VMultipleInitializationException.
class VInitializeBase : public virtual IVInitialize {
 public:
  bool IsInitialized() const override { return _state == InitState::Initialized; }
  void Initialize() override;

 protected:
  // Calls SetInitialized, at once or later.
  virtual void OnInitialize() = 0;
  // Everything that waits for this service runs inside the call.
  void SetInitialized();

 private:
  enum class InitState { None, Started, Initialized };
  InitState _state = InitState::None;
};

// A service that is told when its container is unloaded.
class IVUnload {
 public:
  virtual ~IVUnload() = default;
  virtual bool IsUnloaded() const = 0;
  virtual void Unload() = 0;
};

// A wait that can be called off. Dropping the handle does not stop it.
class IStoppable {
 public:
  virtual ~IStoppable() = default;
  virtual void Stop() = 0;
};

}  // namespace plumbay
