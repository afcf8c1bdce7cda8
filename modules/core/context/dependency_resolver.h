// Holds something back until a list of dependencies is ready. There is no time-out: a cycle, or a type that
// nobody binds, waits until it is stopped.
#pragma once

#include <memory>
#include <vector>

#include "modules/core/context/context_callback.h"

namespace plumbay {

// Reports at most once, perhaps before Resolve returns. Destroying it stops it.
class IDependencyHandler : public IStoppable {
 public:
  using Resolved = std::function<void(const BoundObject& dependency)>;

  virtual void Resolve(Resolved resolved) = 0;
  virtual std::type_index Type() const = 0;
};

// Waits for a type in a context.
class ContextDependency final : public IDependencyHandler {
 public:
  ContextDependency(IContext& context, std::type_index type, bool onlyBinding);
  ~ContextDependency() override { Stop(); }

  void Resolve(Resolved resolved) override;
  std::type_index Type() const override { return _type; }
  void Stop() override;

 private:
  Ref<IContext> _context;
  std::type_index _type;
  bool _onlyBinding;
  std::shared_ptr<ContextCallback> _contextCallback;
};

// Waits for one given object, which it reports as an IVInitialize.
class VInitializeDependency final : public IDependencyHandler {
 public:
  explicit VInitializeDependency(IVInitialize& dependency);

  void Resolve(Resolved resolved) override;
  std::type_index Type() const override { return _type; }
  void Stop() override { _subscription.Disconnect(); }

 private:
  Ref<IVInitialize> _dependency;
  std::type_index _type;
  Connection _subscription;
};

// Destroying it stops it.
class DependencyResolver : public IStoppable, public virtual Tracked {
 public:
  explicit DependencyResolver(Action allComplete, IDependencyHandler::Resolved oneComplete = nullptr);

  // Waits in `context` until each listed type is bound and initialised.
  static std::shared_ptr<DependencyResolver> Of(const DependencyList& list, IContext& context,
                                                Action allComplete,
                                                IDependencyHandler::Resolved oneComplete = nullptr);

  DependencyResolver& AddDependency(std::shared_ptr<IDependencyHandler> dependency);
  void Start();
  void Stop() override;

 private:
  void OnComplete(const IDependencyHandler* handler, const BoundObject& dependency);
  void CompleteIfDone();

  Action _allComplete;
  IDependencyHandler::Resolved _oneComplete;
  std::vector<std::shared_ptr<IDependencyHandler>> _pending;
};

}  // namespace plumbay
