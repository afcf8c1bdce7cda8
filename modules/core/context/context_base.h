// The container in which services live: one object per type. Binding and look-up work before it is
// initialised; once it is unloaded, binds are ignored and look-ups find nothing. Main thread only.
#pragma once

#include "modules/core/context/binder.h"

namespace plumbay {

class ContextBase : public IContext, public Binder, public IVUnload, public virtual IVInitialize {
 public:
  ContextBase() = default;
  ~ContextBase() override;

  BoundObject GetInstanceOfType(std::type_index type) override;
  // The eager bindings in order, then the lazy ones; a lazy one that has been made is listed twice.
  std::vector<std::type_index> GetBoundTypes() const override;

  // Frees the type for another binding; false when it had none. The object is still unloaded with this
  // container if it was started here.
  bool Unbind(std::type_index type);

  // Starts the services in binding order, and from then on each as it is bound. Does not wait for them.
  void Initialize() override;
  bool IsInitialized() const override { return _isInitialized; }

  // Unloads the services and stops every wait. Does nothing before Initialize.
  void Unload() override;
  bool IsUnloaded() const override { return _isUnloaded; }

 private:
  friend class Binder;

  ContextBase& Container() override { return *this; }
  void BindPrivate(std::type_index type, const BoundObject& object, bool isNewBinding);
  void BindLazyPrivate(std::type_index type, std::function<BoundObject()> factory);
  void InitializeObject(IVInitialize& object);
  void StopWaits();

  // Lists, because order matters and a container holds a few dozen services at most.
  std::vector<std::pair<std::type_index, BoundObject>> _map;
  std::vector<std::pair<std::type_index, std::function<BoundObject()>>> _lazy;
  std::vector<Ref<IVInitialize>> _initializes;
  std::vector<BoundObject> _unloads;
  std::vector<std::shared_ptr<IStoppable>> _stoppables;
  bool _isInitialized = false;
  bool _isUnloaded = false;
};

}  // namespace plumbay
