// How the settings and their pages come and go: as sheets on a tablet, sliding over the screen on a phone.
#pragma once

#include "modules/ui/transitions/modal_transitions.h"
#include "modules/ui/windows/windows_manager_interface.h"

namespace plumbay::SheetTransitions {

// From the bottom, and back there.
inline WindowTransition Vertical(const IWindowsManager& windows, MirelTransitionType type) {
  using enum MirelTransitionDirection;
  if (windows.IsTablet()) return std::make_shared<ModalWindowTransition>(type, ModalOpenType::New);
  return std::make_shared<MirelTransition>(type, type == MirelTransitionType::Forward ? DownToUp : UpToDown);
}

// To a further page, and back from it.
inline WindowTransition Sideways(const IWindowsManager& windows, MirelTransitionType type) {
  using enum MirelTransitionDirection;
  if (windows.IsTablet()) return std::make_shared<ModalWindowTransition>(type, ModalOpenType::Change);
  return std::make_shared<MirelTransitionWithFading>(
      type, type == MirelTransitionType::Forward ? FromRightToLeft : FromLeftToRight);
}

}  // namespace plumbay::SheetTransitions
