/*
 * Turns pointer events into a state and shows it by cross-fading the target's colour. The handlers
 * set the hover and press flags; StateColor weighs these with the groups round the button and the
 * one button pressed last, and ShowState applies the result. Pointer events fade to the new
 * colour, while a refresh sets it at once.
 */
#include "engine/ui/controls/button.h"

#include "engine/base/global.h"
#include "engine/ui/canvas/canvas_group.h"

namespace plumbay {
namespace {

struct Selection {
  Ref<Button> LastPressed;
};

}  // namespace

void ButtonColors::Describe(TypeBuilder<ButtonColors>& type) {
  type.Field("normal", &ButtonColors::Normal)
      .Field("highlighted", &ButtonColors::Highlighted)
      .Field("pressed", &ButtonColors::Pressed)
      .Field("selected", &ButtonColors::Selected)
      .Field("disabled", &ButtonColors::Disabled)
      .Field("fadeSeconds", &ButtonColors::FadeSeconds);
}

void Button::Describe(TypeBuilder<Button>& type) {
  type.Base<UiComponent>()
      .Field("interactable", &Button::_isInteractable)
      .OptionalField("target", &Button::_target)
      .Field("colors", &Button::_colors);
}

void Button::SetInteractable(bool interactable) {
  _isInteractable = interactable;
  ShowState(_colors.FadeSeconds);
}

void Button::SetColors(const ButtonColors& colors) {
  _colors = colors;
  Refresh();
}

void Button::SetTargetGraphic(Ref<Graphic> target) {
  _target = std::move(target);
  Refresh();
}

void Button::OnEnabled() {
  if (!_target) _target = GetComponent<Graphic>();
  Refresh();
}

// The normal colour is set directly because ShowState acts only on an active and enabled button.
// Clearing the flags keeps the button from coming back as hovered or pressed.
void Button::OnDisabled() {
  _isHovered = _isPressed = false;
  if (_target) _target->CrossFadeColor(_colors.Normal, 0, true, true);
}

void Button::OnPointerEnter(const PointerEvent& /*event*/) {
  _isHovered = true;
  ShowState(_colors.FadeSeconds);
}

void Button::OnPointerExit(const PointerEvent& /*event*/) {
  _isHovered = false;
  ShowState(_colors.FadeSeconds);
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
  if (!CanBeClicked()) return;
  // A press counts as hovering too, since StateColor gives Pressed only to a hovered button.
  _isPressed = _isHovered = true;
  // The new button is stored first, so that the previous one no longer finds itself selected when
  // it picks its colour.
  const Ref<Button> previous = std::exchange(Global<Selection>().LastPressed, this);
  if (previous) previous->ShowState(previous->_colors.FadeSeconds);
  ShowState(_colors.FadeSeconds);
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
  _isPressed = false;
  ShowState(_colors.FadeSeconds);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  // Asked again, because a group may have forbidden interaction since the press.
  if (CanBeClicked()) Clicked();
}

bool Button::CanBeClicked() const { return _isInteractable && CanvasGroup::AllowInteraction(Owner()); }

// Disabled wins over hovering, and hovering over selection. A held button that the pointer leaves
// shows Selected, or Normal if that is unset; when the pointer returns, it shows Pressed again.
Color Button::StateColor() const {
  if (!CanBeClicked()) return _colors.Disabled;
  if (_isHovered) return _isPressed ? _colors.Pressed : _colors.Highlighted;
  return Global<Selection>().LastPressed == this ? _colors.Selected.value_or(_colors.Normal) : _colors.Normal;
}

void Button::ShowState(float fadeSeconds) {
  if (_target && IsActiveAndEnabled()) _target->CrossFadeColor(StateColor(), fadeSeconds, true, true);
}

}  // namespace plumbay
