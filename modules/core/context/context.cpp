/*
 * Lets a bound object be held without owning it: the closure keeps the addresses and a weak owner.
 */
#include "modules/core/context/context.h"

namespace plumbay {

std::function<BoundObject()> BoundObject::Weak() const {
  BoundObject unowned = *this;
  unowned._object._owner = nullptr;
  return [unowned, owner = std::weak_ptr(_object._owner)] {
    BoundObject object = unowned;
    object._object._owner = owner.lock();
    return object;
  };
}

}  // namespace plumbay
