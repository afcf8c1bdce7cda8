// References that cannot dangle. Whoever owns an object decides when it dies; everyone else holds a Ref,
// which tests false from then on and throws if it is used regardless.
#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace plumbay {

// Tells whether something is still there. A default one belongs to nothing and is never alive.
class Lifetime {
 public:
  Lifetime() = default;

  bool IsAlive() const { return _alive && _alive->load(std::memory_order_acquire); }
  bool operator==(const Lifetime&) const = default;
  // Asks the cache for the flag ahead of a test, which otherwise waits on memory of its own.
  void Prefetch() const { __builtin_prefetch(_alive.get()); }
  // How many hold it, the object itself among them: references, guarded callbacks and handlers.
  long Holders() const { return _alive.use_count(); }

 private:
  friend class Tracked;
  std::shared_ptr<std::atomic<bool>> _alive;
};

// The base of whatever a Ref can point at or an event handler can belong to. Inherit it as
// `public virtual Tracked`, so that a class may get it from several bases.
class Tracked {
 public:
  Tracked() { _lifetime._alive = std::make_shared<std::atomic<bool>>(true); }
  // A copy is another object, with a life of its own.
  Tracked(const Tracked& /*other*/) : Tracked() {}
  Tracked& operator=(const Tracked& /*other*/) { return *this; }
  virtual ~Tracked() { EndLifetime(); }

  const Lifetime& GetLifetime() const { return _lifetime; }

 protected:
  // Makes references test false now, although the memory goes later.
  void EndLifetime() { _lifetime._alive->store(false, std::memory_order_release); }

 private:
  Lifetime _lifetime;
};

class DeadReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

[[noreturn]] void ThrowDeadReference(bool wasSet);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  // `target` is Tracked, or an interface of an object that is.
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : _target(target) {
    if (target) _lifetime = dynamic_cast<const Tracked&>(*target).GetLifetime();
  }

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const std::shared_ptr<U>& target) : Ref(target.get()) {}

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : _target(other.Get()), _lifetime(other.GetLifetime()) {}

  explicit operator bool() const { return _lifetime.IsAlive(); }

  // Null once the target is gone.
  T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }

  T* operator->() const {
    if (!_lifetime.IsAlive()) ThrowDeadReference(_lifetime != Lifetime());
    return _target;
  }
  T& operator*() const { return *operator->(); }

  // The same target as another class or interface; empty if it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  const Lifetime& GetLifetime() const { return _lifetime; }

  // Asks the cache for the flag and the start of the target, so that using them soon does not wait. Gives
  // the target, alive or not, to ask for more of it: it is never to be read through.
  const T* Prefetch() const {
    _lifetime.Prefetch();
    __builtin_prefetch(_target);
    return _target;
  }

  // References to one object stay equal after its death.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return _lifetime == other.GetLifetime();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* _target = nullptr;
  Lifetime _lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(const std::shared_ptr<T>&) -> Ref<T>;

// Wraps a callback so that it does nothing once `owner` is gone: `Guarded(this, [this] { Hide(); })`.
template <class Callback>
auto Guarded(const Tracked* owner, Callback callback) {
  return
      [lifetime = owner->GetLifetime(), callback = std::move(callback)]<class... Args>(Args&&... args) mutable
    requires std::invocable<Callback&, Args...>
  {
    if (lifetime.IsAlive()) callback(std::forward<Args>(args)...);
  };
}

// The same for a method: `Guarded(this, &ToastView::Hide)`.
template <class Owner, class Class, class Result, class... Args>
auto Guarded(Owner* owner, Result (Class::*method)(Args...)) {
  return [self = Ref<Owner>(owner), method](Args... args) {
    if (self) (self.Get()->*method)(std::forward<Args>(args)...);
  };
}

}  // namespace plumbay
