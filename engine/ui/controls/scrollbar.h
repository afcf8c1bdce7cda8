// A track with a handle whose length is the share of the content in view. A scroll view keeps it up to date;
// dragging the handle, or pressing the track, moves the content.
#pragma once

#include "engine/ui/controls/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace plumbay {

// Where the value 0 lies: as a scroll view's normalized position, so a vertical bar is full at the top.
enum class ScrollbarDirection { LeftToRight, BottomToTop };
constexpr auto NamesOf(ScrollbarDirection) {
  return NamesInOrder<ScrollbarDirection>("LeftToRight", "BottomToTop");
}

class Scrollbar : public UiComponent, public IPointerPressHandler, public IDragHandler {
 public:
  static void Describe(TypeBuilder<Scrollbar>& type);

  // Raised when the pointer moves it, with the new value; not when code sets it.
  Event<float> ValueChanged;

  Axis GetAxis() const { return _direction == ScrollbarDirection::LeftToRight ? AxisX : AxisY; }
  // From 0 to 1.
  float Value() const { return _value; }
  void SetValue(float value);
  // The handle's share of the track, from 0 to 1.
  float HandleSize() const { return _size; }
  void SetHandleSize(float size);

  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnEnabled() override { PlaceHandle(); }

 private:
  void PlaceHandle() const;
  float ValueUnder(Vector2 screenPoint) const;
  void MoveTo(float value);

  Ref<RectTransform> _handle;
  ScrollbarDirection _direction = ScrollbarDirection::BottomToTop;
  float _value = 0;
  float _size = 0.2f;
  float _minimumSize = 0.05f;  // So that a long list keeps a handle that can be caught.

  float _grab = 0;  // Where the handle was caught, from its centre, in the track's units.
};

}  // namespace plumbay
