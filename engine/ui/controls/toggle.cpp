/*
 * Holds an on/off state that a permitted click flips or code sets. Either way it is stored and
 * shown before ValueChanged is raised.
 */
#include "engine/ui/controls/toggle.h"

namespace plumbay {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
  type.Base<Button>().Field("isOn", &Toggle::_isOn).OptionalField("onGraphic", &Toggle::_onGraphic);
}

void Toggle::SetIsOn(bool isOn) {
  if (std::exchange(_isOn, isOn) == isOn) return;
  ShowOn(0);
  ValueChanged(_isOn);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (!CanBeClicked()) return;
  _isOn = !_isOn;
  ShowOn(Colors().FadeSeconds);
  Button::OnPointerClick(event);
  ValueChanged(_isOn);
}

void Toggle::OnEnabled() {
  Button::OnEnabled();
  ShowOn(0);
}

void Toggle::ShowOn(float fadeSeconds) const {
  // White keeps the graphic's own colour; only the alpha hides it. The fade ignores the time
  // scale.
  if (_onGraphic) _onGraphic->CrossFadeColor(Color(1, 1, 1, _isOn ? 1 : 0), fadeSeconds, true, true);
}

}  // namespace plumbay
