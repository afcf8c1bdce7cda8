/*
 * Holds the shared fonts controller in one global reference, which SetInstance replaces and
 * Instance returns by value.
 */
#include "modules/localization/fonts/fonts_controller_base.h"

#include "engine/base/global.h"

namespace plumbay {

Ref<FontsControllerBase> FontsControllerBase::Instance() { return Global<Ref<FontsControllerBase>>(); }

void FontsControllerBase::SetInstance(Ref<FontsControllerBase> controller) {
  Global<Ref<FontsControllerBase>>() = std::move(controller);
}

}  // namespace plumbay
