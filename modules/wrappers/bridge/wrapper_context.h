// Where the native services find each other, whichever container the game keeps them in. Each binds itself
// here as it is constructed. This container is never initialised, so a binding starts nothing.
#pragma once

#include <utility>

#include "modules/core/context/context_base.h"

namespace plumbay::WrapperContext {

ContextBase& Container();

// Under the interface and under the service's own class. The service is borrowed.
template <class Interface, class Class>
void Bind(Class* service) {
  Container().BindWithImplementation<Interface>(service);
}

template <class T>
Service<T> GetInstance() {
  return Container().GetInstance<T>();
}

// Calls back once, with a Service<T>, when T is bound and initialised.
template <class T, class Callback>
std::shared_ptr<IStoppable> AddCallback(Callback callback) {
  return DelegateContextCallback::Start<T>(Container(), std::move(callback), /*onlyBind=*/false);
}

}  // namespace plumbay::WrapperContext
