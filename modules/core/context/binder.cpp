/*
 * Passes the bindings made through Binder's templates on to the container that the subclass
 * supplies.
 */
#include "modules/core/context/binder.h"

#include "modules/core/context/context_base.h"

namespace plumbay {

Ref<Binder> Binder::ContainerBinder() { return &Container(); }

void Binder::BindObject(std::type_index type, const BoundObject& object) {
  Container().BindPrivate(type, object, /*isNewBinding=*/true);
}

void Binder::BindFactory(std::type_index type, std::function<BoundObject()> factory) {
  Container().BindLazyPrivate(type, std::move(factory));
}

void Binder::StopOnUnload(std::shared_ptr<IStoppable> wait) {
  // The container stops the wait when it unloads or is destroyed.
  Container()._stoppables.push_back(std::move(wait));
}

}  // namespace plumbay
