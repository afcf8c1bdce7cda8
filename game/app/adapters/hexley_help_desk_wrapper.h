#pragma once

#include "modules/core/context/initialize.h"

namespace plumbay {

// Puts the user's id on every ticket, and opens the help centre when the native side asks for support.
class HexleyHelpDeskWrapper : public VInitializeBase {
 public:
  void ShowHelpCenter();

  void Dependencies(DependencyList& list) const override;

 protected:
  void OnInitialize() override;
};

}  // namespace plumbay
