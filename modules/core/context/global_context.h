// Joins the registered containers into one search space; the one registered first answers first. Most code
// reaches it through ProjectContext.
#pragma once

#include "modules/core/context/context_callback.h"

namespace plumbay {

class GlobalContext : public IContext {
 public:
  // The one that dependencies and constructor bindings search.
  static GlobalContext& Instance();

  // Announces the types that `context` already holds, which completes earlier waits. Does not own it.
  void RegisterContext(IContext& context);
  bool UnregisterContext(IContext& context);
  bool IsContextRegistered(const IContext& context) const;
  int ContextCount() const;

  BoundObject GetInstanceOfType(std::type_index type) override;
  std::vector<std::type_index> GetBoundTypes() const override;

  // Calls `callback` once, with a Service of each type, when all are ready; perhaps before returning.
  template <class... Types, class Callback>
  std::shared_ptr<IStoppable> AddCallback(Callback callback, bool onlyBind = false) {
    return DelegateContextCallback::Start<Types...>(*this, std::move(callback), onlyBind);
  }

 private:
  std::vector<Ref<IContext>> _contexts;
};

}  // namespace plumbay
