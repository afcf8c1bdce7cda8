// A component that owns a container. A subclass binds its services in InitContainer.
#pragma once

#include "engine/scene/behaviour.h"
#include "modules/core/context/context_base.h"

namespace plumbay {

class ScriptableContext;

class ComponentContextBase : public Behaviour, public Binder {
 public:
  static void Describe(TypeBuilder<ComponentContextBase>& type);

  bool IsInitialized() const { return _context.IsInitialized(); }
  bool IsUnloaded() const { return _context.IsUnloaded(); }

  // Fills the container and starts its services, then the scriptable contexts. Only the first call counts.
  void Initialize();
  virtual void Unload();

  // In this container alone. Throws VNotInitializedException before Initialize.
  template <class T>
  Service<T> GetInstanceOfType() {
    return InitializedContext().GetInstance<T>();
  }

 protected:
  // What is bound here is started afterwards, in binding order.
  virtual void InitContainer() = 0;

  ContextBase& InternalContext() { return _context; }

 private:
  ContextBase& Container() override { return _context; }
  ContextBase& InitializedContext();

  std::vector<Ref<ScriptableContext>> _scriptableContexts;
  ContextBase _context;
};

}  // namespace plumbay
