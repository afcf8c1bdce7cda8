/*
 * Slides a knob and recolours its background when pressed. Both targets derive from _state, so
 * each setter stores the state first and then moves or jumps to what BackColor and HandleX return.
 */
#include "game/screens/kit/mirel_toggle.h"

namespace plumbay {
namespace {

constexpr float SlideSeconds = 0.2f;

}  // namespace

void MirelToggle::Describe(TypeBuilder<MirelToggle>& type) {
  type.Base<UiComponent>()
      .Field("disableBackColor", &MirelToggle::_disableBackColor)
      .Field("enableBackColor", &MirelToggle::_enableBackColor)
      .Field("back", &MirelToggle::_back)
      .Field("handle", &MirelToggle::_handle);
}

void MirelToggle::OnAttached() {
  UiComponent::OnAttached();
  // Only the distance counts: a knob placed at -18 or at 18 gives -18 for off and 18 for on.
  _travel = std::abs(_handle->Rectangle().AnchoredPosition().x);
}

void MirelToggle::SetState(bool state) {
  _state = state;
  // An older slide left running would pull the knob towards the previous state.
  _animation.Kill();
  _animation = Tweens::NewSequence(this)
                   .Append(_back->ColorTo(BackColor(), SlideSeconds))
                   .Join(_handle->Rectangle().AnchoredMoveXTo(HandleX(), SlideSeconds));
}

void MirelToggle::SetStartValue(bool state) {
  _state = state;
  _animation.Kill();
  _back->SetColor(BackColor());
  _handle->Rectangle().SetAnchoredX(HandleX());
}

void MirelToggle::OnPointerDown(const PointerEvent& /*event*/) {
  if (_animation.IsPlaying()) return;
  SetState(!_state);
  // A copy, because the listener may unsubscribe.
  if (const auto onClick = _onClick) onClick(_state);
}

}  // namespace plumbay
