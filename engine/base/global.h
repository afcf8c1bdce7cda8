// State that the whole program shares lives in Global<T>(), never in a plain static, so that one process can
// start the game twice and every test begins afresh.
#pragma once

#include <atomic>

namespace plumbay {

namespace detail {
void* CreateGlobal(std::atomic<void*>& slot, void* (*create)(), void (*destroy)(void*));
}

// The one T, made on first use. Any thread may ask; what it then does with it is for T to guard.
template <class T>
T& Global() {
  static std::atomic<void*> slot;
  void* instance = slot.load(std::memory_order_acquire);
  if (!instance) {
    instance = detail::CreateGlobal(
        slot, []() -> void* { return new T(); }, [](void* old) { delete static_cast<T*>(old); });
  }
  return *static_cast<T*>(instance);
}

// Destroys every global, the youngest first. Threads that use them must have been joined.
void ResetGlobals();

}  // namespace plumbay
