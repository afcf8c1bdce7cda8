// A container held by an asset. The component context that lists it initialises it after its own; it can
// serve only once.
#pragma once

#include "engine/assets/asset.h"
#include "modules/core/context/context_base.h"

namespace plumbay {

class DependencyResolver;

class ScriptableContext : public Asset, public Binder {
 public:
  bool IsInitialized() const { return _initState == InitState::Initialized; }

  // Waits for the dependencies, then fills, registers and starts the container.
  void Initialize();
  // One that is still waiting is left waiting.
  virtual void Unload();

 protected:
  virtual void Dependencies(DependencyList& /*list*/) const {}
  virtual void InitContainer() = 0;

 private:
  enum class InitState { None, Started, Initialized, Unloaded };

  ContextBase& Container() override { return _context; }
  void FinishInitialization();

  ContextBase _context;
  InitState _initState = InitState::None;
  std::shared_ptr<DependencyResolver> _dependencyResolver;
};

}  // namespace plumbay
