/*
 * Raises the error when a Ref without a live target is dereferenced.
 */
#include "engine/base/ref.h"

namespace plumbay {

void ThrowDeadReference(bool wasSet) {
  throw DeadReferenceError(wasSet ? "A destroyed object was used" : "An unset reference was used");
}

}  // namespace plumbay
