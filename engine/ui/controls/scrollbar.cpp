/*
 * Converts between a value from 0 to 1 and the place of a handle along its track. PlaceHandle
 * turns the value into anchors, and ValueUnder does the reverse for the pointer. SetValue and
 * SetHandleSize move the handle silently, while the pointer's path goes through MoveTo, which
 * raises ValueChanged; so an owner can show a position without hearing it back.
 */
#include "engine/ui/controls/scrollbar.h"

#include "engine/ui/canvas/screen_space.h"

namespace plumbay {

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type) {
  type.Base<UiComponent>()
      .Field("handle", &Scrollbar::_handle)
      .Field("direction", &Scrollbar::_direction)
      .Field("value", &Scrollbar::_value)
      .Field("size", &Scrollbar::_size)
      .Field("minimumSize", &Scrollbar::_minimumSize);
}

void Scrollbar::SetValue(float value) {
  value = Clamp01(value);
  if (value == _value) return;
  _value = value;
  PlaceHandle();
}

void Scrollbar::SetHandleSize(float size) {
  size = Clamp01(size);
  if (size == _size) return;
  _size = size;
  PlaceHandle();
}

// The handle stretches across the track and takes its share along it.
void Scrollbar::PlaceHandle() const {
  if (!_handle) return;
  const Axis axis = GetAxis();
  const float size = std::max(_size, _minimumSize);
  Vector2 min(0), max(1);
  // A value of 0.5 with a size of 0.25 puts the handle from 0.375 to 0.625.
  min[axis] = _value * (1 - size);
  max[axis] = min[axis] + size;
  _handle->SetAnchors({min, max});
}

float Scrollbar::ValueUnder(Vector2 screenPoint) const {
  const Axis axis = GetAxis();
  const Rect track = Rectangle().GetRect();
  // The distance the handle can travel. On a track of 200 starting at 0, a size of 0.25 leaves
  // 150, and a centre at 100 gives (100 - 25) / 150 = 0.5.
  const float room = track.Size()[axis] * (1 - std::max(_size, _minimumSize));
  if (room <= 0) return _value;
  const float handleCentre = ScreenSpace::ToLocal(Owner(), screenPoint)[axis] - _grab;
  return Clamp01((handleCentre - track.Min()[axis] - track.Size()[axis] * std::max(_size, _minimumSize) / 2) /
                 room);
}

void Scrollbar::MoveTo(float value) {
  if (value == _value) return;
  SetValue(value);
  ValueChanged(_value);
}

// On the handle it is caught where it was pressed; on the track it jumps to put its centre there.
void Scrollbar::OnPointerDown(const PointerEvent& event) {
  _grab = 0;
  if (_handle) {
    const Rect handle = _handle->BoundsIn(Owner());
    const Vector2 point = ScreenSpace::ToLocal(Owner(), event.Position);
    if (handle.Contains(point)) {
      // Pressed 10 past its centre, the handle keeps its centre 10 behind the pointer, and the
      // press itself changes no value.
      _grab = point[GetAxis()] - handle.Center()[GetAxis()];
      return;
    }
  }
  MoveTo(ValueUnder(event.Position));
}

void Scrollbar::OnBeginDrag(const PointerEvent& event) { OnDrag(event); }

void Scrollbar::OnDrag(const PointerEvent& event) {
  // Other buttons send no OnPointerDown, so _grab would be left from an earlier press.
  if (event.Button == PointerButton::Primary) MoveTo(ValueUnder(event.Position));
}

}  // namespace plumbay
