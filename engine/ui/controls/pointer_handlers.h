// What a component implements to hear the pointer. An event climbs from the graphic that was hit to the first
// object with an enabled listener of its kind, and reaches every such listener there.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace plumbay {

// Positions are virtual pixels from the screen's bottom left corner.
struct PointerEvent {
  Vector2 Position{0};
  Vector2 Delta{0};  // Since the last event of the press.
  Vector2 PressPosition{0};
  Vector2 Scroll{0};  // Notches of the wheel.
  // Presses, releases and clicks are the primary button's; a drag may be another's.
  PointerButton Button = PointerButton::Primary;
};

class IPointerHoverHandler {
 public:
  virtual ~IPointerHoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

// The release goes where the press went. It is a click if it happens over that object, unless the press has
// become a drag of another one.
class IPointerPressHandler {
 public:
  virtual ~IPointerPressHandler() = default;
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  // A press that would drag this, if it moved.
  virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

// What the last press of the primary button went to, or inside, is selected until a press lands elsewhere.
// Only the selected object hears the keyboard.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  // At each press on it, also when it is selected already.
  virtual void OnSelect(const PointerEvent& /*event*/) {}
  virtual void OnDeselect() {}
  virtual void OnKeyboard(const KeyboardInput& /*input*/) {}
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace plumbay
