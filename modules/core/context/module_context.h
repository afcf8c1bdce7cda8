// The services of one feature module, where its windows and widgets find them without being handed them.
// Each module names its own tag, so two modules may bind the same interface to objects of their own:
//
//   using DailyChallengeContext = ModuleContext<class DailyChallengeController>;
//   DailyChallengeContext::Bind<IDataProvider>(data.DataProvider);   // shared, or borrowed if Tracked
//   auto store = DailyChallengeContext::GetInstance<IDataProvider>();  // empty when not bound
//
// It holds services as the project's containers do (binding a type twice throws VMultipleInstanceException,
// and a borrowed object that has died leaves its type free), but it is never registered with them, never
// initialised, and lasts until ResetGlobals. Main thread only.
#pragma once

#include "engine/base/global.h"
#include "modules/core/context/context_base.h"
#include "modules/core/context/context_callback.h"

namespace plumbay {

template <class Tag>
class ModuleContext {
 public:
  ModuleContext() = delete;

  // Under T, or without T under the type that `object` points to. An empty object is refused.
  template <class T = void, class Object>
  static void Bind(const Object& object) {
    Container().template Bind<T>(object);
  }

  // Under T, and under the object's own class when that differs.
  template <class T, class Object>
  static void BindWithImplementation(const Object& object) {
    Container().template BindWithImplementation<T>(object);
  }

  template <class T>
  static Service<T> GetInstance() {
    return Container().template GetInstance<T>();
  }

  // False when T was not bound.
  template <class T>
  static bool Unbind() {
    return Container().Unbind(typeid(T));
  }

  // Calls back once, with a Service<T>, when T is bound here and (unless `onlyBind`) has initialised
  // itself; perhaps before returning.
  template <class T, class Callback>
  static std::shared_ptr<IStoppable> AddCallback(Callback callback, bool onlyBind = false) {
    return DelegateContextCallback::Start<T>(Container(), std::move(callback), onlyBind);
  }

  static ContextBase& Container() { return Global<Holder>(); }

 private:
  // A type of this module's own, so that the global is too.
  struct Holder : ContextBase {};
};

}  // namespace plumbay
