// What a container hands out. A service is either shared (a shared_ptr was bound) or borrowed (a scene
// component, or anything else Tracked that lives elsewhere), and its users need not care which: a Service
// keeps a shared one alive, and tests false once a borrowed one is gone.
//
//   auto windows = ProjectContext::GetInstance<IWindowsManager>();                  // either kind
//   std::shared_ptr<IDataProvider> store = ProjectContext::GetInstance<IDataProvider>();  // shared only
//   Ref<ThemeManager> themes = ProjectContext::GetInstance<ThemeManager>();         // Tracked only
#pragma once

#include <concepts>
#include <memory>
#include <typeindex>

#include "engine/base/ref.h"

namespace plumbay {

namespace detail {
[[noreturn]] void ThrowMissingService(std::type_index type);
[[noreturn]] void ThrowBorrowedService(std::type_index type);
}  // namespace detail

template <class T>
class Service {
 public:
  using Type = T;

  Service() = default;
  Service(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Service(std::shared_ptr<U> shared) : _target(shared.get()), _owner(std::move(shared)) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Service(const Ref<U>& borrowed) : _target(borrowed.Get()), _lifetime(borrowed.GetLifetime()) {}

  template <class U>
    requires(std::convertible_to<U*, T*> && std::derived_from<U, Tracked>)
  Service(U* borrowed) : Service(Ref<U>(borrowed)) {}

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Service(const Service<U>& other) : Service(other, other.Get()) {}

  // Another face of the object that `whole` stands for.
  template <class U>
  Service(const Service<U>& whole, T* face)
      : _target(face), _owner(whole._owner), _lifetime(whole._lifetime) {}

  T* Get() const { return _owner || _lifetime.IsAlive() ? _target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const T* other) const { return Get() == other; }

  // Throws DeadReferenceError when there is no service.
  T* operator->() const {
    if (!Get()) detail::ThrowMissingService(typeid(T));
    return _target;
  }
  auto& operator*() const { return *operator->(); }

  // Throws for a borrowed service, which a shared_ptr could outlive.
  template <class U>
    requires std::convertible_to<T*, U*>
  operator std::shared_ptr<U>() const {
    if (!Get()) return nullptr;
    if (!_owner) detail::ThrowBorrowedService(typeid(T));
    return std::shared_ptr<U>(_owner, _target);
  }

  template <class U>
    requires std::convertible_to<T*, U*>
  operator Ref<U>() const {
    return Ref<U>(Get());
  }

  // The same object as another class or interface; empty if it is not one.
  template <class U>
  Service<U> As() const {
    if constexpr (std::is_polymorphic_v<T>) return {*this, dynamic_cast<U*>(Get())};
    return {};
  }

 private:
  template <class>
  friend class Service;
  friend class BoundObject;

  T* _target = nullptr;
  std::shared_ptr<void> _owner;
  Lifetime _lifetime;
};

template <class T>
Service(std::shared_ptr<T>) -> Service<T>;
template <class T>
Service(Ref<T>) -> Service<T>;
template <class T>
Service(T*) -> Service<T>;

}  // namespace plumbay
