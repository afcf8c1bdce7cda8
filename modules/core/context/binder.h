// The ways to bind a service, shared by containers and by the components and assets that own one. An object
// is a shared_ptr, which the container then shares, or a Ref or pointer to something Tracked, which it
// borrows. Binding a type twice in one container throws VMultipleInstanceException.
//
//   Bind<IJsonProvider>(std::make_shared<LibraryJsonProvider>());
//   Bind<IWindowsManager>(_windowsManager);
//   BindLazy<ThemeManager>();
//   Bind<SaveMigration, IDataProvider, LocalStorage>().As<IMigration>();
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "modules/core/context/global_context.h"

namespace plumbay {

class ContextBase;
template <class T>
class ContextBinding;

class Binder {
 public:
  virtual ~Binder() = default;

  // Under T, or without T under the type that `object` points to.
  template <class T = void, class Object>
  void Bind(const Object& object) {
    const auto service = ServiceOf<T>(object);
    BindObject(typeid(typename decltype(service)::Type), BoundObject(service));
  }

  // Under T, and under the object's own class when that differs.
  template <class T, class Object>
  void BindWithImplementation(const Object& object) {
    const Service<T> service(object);
    Bind(service);
    if constexpr (std::is_polymorphic_v<T>) {
      T& target = *service;
      if (typeid(target) != typeid(T)) {
        BindObject(typeid(target), BoundObject(service, dynamic_cast<void*>(&target)));
      }
    }
  }

  // Made on first request. A factory that gives nothing is asked again next time.
  template <class T>
  void BindLazy(std::function<Service<T>()> getInstance) {
    if (!getInstance) throw std::invalid_argument("getInstance");
    BindFactory(typeid(T), [getInstance = std::move(getInstance)] { return BoundObject(getInstance()); });
  }

  template <class T>
  void BindLazy() {
    BindLazy<T>([] { return std::make_shared<T>(); });
  }

  // Constructs a T from the services Arguments as soon as all are bound in any registered container,
  // initialised or not.
  template <class T, class... Arguments>
  ContextBinding<T> Bind();

 private:
  template <class T, class Object>
  static auto ServiceOf(const Object& object) {
    if constexpr (std::is_void_v<T>) {
      return Service(object);
    } else {
      return Service<T>(object);
    }
  }

  virtual ContextBase& Container() = 0;

  Ref<Binder> ContainerBinder();
  void BindObject(std::type_index type, const BoundObject& object);
  void BindFactory(std::type_index type, std::function<BoundObject()> factory);
  void StopOnUnload(std::shared_ptr<IStoppable> wait);
};

// An object that is bound under its own class, now or once it has been constructed; As adds further types.
template <class T>
class ContextBinding {
 public:
  ContextBinding(Binder& context, const Service<T>& object) : ContextBinding(&context) { Resolve(object); }

  template <class Interface>
    requires std::convertible_to<T*, Interface*>
  ContextBinding As() const {
    const auto bind = [](Binder& context, const Service<T>& object) { context.Bind<Interface>(object); };
    if (_state->target) {
      bind(*_state->context, _state->target);
    } else {
      _state->pending.insert(_state->pending.begin(), bind);
    }
    return *this;
  }

  // An object that is still waiting for its arguments is never made.
  void Stop() const {
    if (const auto wait = _state->wait.lock()) wait->Stop();
  }

 private:
  friend class Binder;

  struct State {
    Ref<Binder> context;
    Service<T> target;
    std::vector<void (*)(Binder&, const Service<T>&)> pending;  // The latest first.
    std::weak_ptr<IStoppable> wait;
  };

  explicit ContextBinding(const Ref<Binder>& context) : _state(std::make_shared<State>()) {
    _state->context = context;
  }

  void Resolve(const Service<T>& object) const {
    _state->target = object;
    for (const auto bind : std::exchange(_state->pending, {})) bind(*_state->context, object);
    As<T>();
  }

  std::shared_ptr<State> _state;
};

template <class T, class... Arguments>
ContextBinding<T> Binder::Bind() {
  const ContextBinding<T> binding(ContainerBinder());
  const auto construct = [binding](const Service<Arguments>&... arguments) {
    binding.Resolve(std::make_shared<T>(arguments...));
  };
  const auto wait = GlobalContext::Instance().AddCallback<Arguments...>(construct, /*onlyBind=*/true);
  binding._state->wait = wait;
  StopOnUnload(wait);
  return binding;
}

}  // namespace plumbay
