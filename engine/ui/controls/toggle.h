// A button that stays on or off. What shows that it is on (a knob, a tick) is one graphic, which fades in and
// out; the button's own tint works as before.
#pragma once

#include "engine/ui/controls/button.h"

namespace plumbay {

class Toggle : public Button {
 public:
  static void Describe(TypeBuilder<Toggle>& type);

  // Raised on a change only, after Clicked.
  Event<bool> ValueChanged;

  bool IsOn() const { return _isOn; }
  // Shows the new state at once; a click fades to it.
  void SetIsOn(bool isOn);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnEnabled() override;

 private:
  void ShowOn(float fadeSeconds) const;

  bool _isOn = false;
  Ref<Graphic> _onGraphic;
};

}  // namespace plumbay
