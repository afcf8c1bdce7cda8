#include "modules/core/context/initialize.h"

#include "modules/core/context/context_errors.h"

namespace plumbay {

void VInitializeBase::Initialize() {
  if (_state != InitState::None) throw VMultipleInitializationException(typeid(*this));
  _state = InitState::Started;
  OnInitialize();
}

void VInitializeBase::SetInitialized() {
  if (_state == InitState::Initialized) {
    throw VMultipleInitializationException(typeid(*this), "SetInitialized called multiple times");
  }
  _state = InitState::Initialized;
  Initialized(*this);
}

}  // namespace plumbay
