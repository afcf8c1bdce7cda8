// One-shot waits for services. A service is ready once it is bound and, unless `onlyBind` is set, has
// finished initialising. A pending wait is kept alive by the event it listens to.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <utility>

#include "modules/core/context/context.h"

namespace plumbay {

// Waits for one type.
class ContextCallback : public IStoppable,
                        public virtual Tracked,
                        public std::enable_shared_from_this<ContextCallback> {
 public:
  using Callback = std::function<void(const BoundObject&)>;

  ContextCallback(IContext& context, std::type_index type, Callback callback, bool onlyBind);

  // The callback may run before this returns.
  void StartResolving();
  void Stop() override;

 private:
  void OnBound(const BoundObject& object);
  void OnObjectReady(const BoundObject& object);

  Ref<IContext> _context;
  std::type_index _type;
  Callback _callback;
  bool _onlyBind;
  // Not owned, since the object's own event owns this wait.
  Ref<IVInitialize> _starting;
};

// Waits for several types, and hands them over together in the order given.
class DelegateContextCallback : public IStoppable,
                                public std::enable_shared_from_this<DelegateContextCallback> {
 public:
  using Callback = std::function<void(std::span<const BoundObject>)>;

  explicit DelegateContextCallback(Callback target) : _target(std::move(target)) {}

  // `callback` takes a Service of each type.
  template <class... Types, class TypedCallback>
  static std::shared_ptr<IStoppable> Start(IContext& context, TypedCallback callback, bool onlyBind) {
    auto wait = std::make_shared<DelegateContextCallback>(
        [callback = std::move(callback)](std::span<const BoundObject> objects) mutable {
          Call<Types...>(callback, objects, std::index_sequence_for<Types...>());
        });
    wait->StartResolving(context, {std::type_index(typeid(Types))...}, onlyBind);
    return wait;
  }

  void StartResolving(IContext& context, const std::vector<std::type_index>& types, bool onlyBind);
  void Stop() override;

 private:
  template <class... Types, class TypedCallback, size_t... Index>
  static void Call(TypedCallback& callback, [[maybe_unused]] std::span<const BoundObject> objects,
                   std::index_sequence<Index...> /*indices*/) {
    callback(objects[Index].template Cast<Types>()...);
  }

  void InvokeIfComplete();

  Callback _target;
  std::vector<std::weak_ptr<ContextCallback>> _waits;
  std::vector<BoundObject> _arguments;
  size_t _missing = 0;
};

}  // namespace plumbay
