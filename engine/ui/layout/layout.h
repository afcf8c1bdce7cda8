// Automatic layout. Elements say what size they want and controllers set sizes and places. All widths are
// settled before any height is asked for, so that wrapped text can tell how tall it is. Changes are collected
// and laid out once a frame, before drawing.
#pragma once

#include "engine/ui/layout/layout_sizes.h"
#include "engine/ui/ui_component.h"

namespace plumbay {

// For components. Of those on one object the highest priority with an opinion wins, then the largest value.
// Call Layout::MarkDirty when the answer changes.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual LayoutSizes Measure(Axis axis) = 0;
  virtual int LayoutPriority() const { return 0; }
};

// A component that sets rectangles: its own, or those of its children.
class LayoutController : public UiComponent {
 public:
  static void Describe(TypeBuilder<LayoutController>& type);

  virtual void Arrange(Axis axis) = 0;
  virtual bool ArrangesChildren() const { return false; }

 protected:
  void OnEnabled() override { SetLayoutSwitched(); }
  void OnDisabled() override { SetLayoutSwitched(); }
};

// A place within a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
constexpr auto NamesOf(Alignment) {
  return NamesInOrder<Alignment>("TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft",
                                 "Bottom", "BottomRight");
}

// 0, 0.5 or 1, from the left or from the top.
constexpr float ShareOf(Alignment alignment, Axis axis) {
  const int place = static_cast<int>(alignment);
  return static_cast<float>(axis == AxisX ? place % 3 : place / 3) / 2;
}

namespace Layout {

// What the object's elements want, with nothing left unset. Where none has an opinion, the rectangle's own
// size is what it prefers.
LayoutSizes Measure(const RectTransform& rect, Axis axis);

void MarkDirty(RectTransform& rect);
// What a component's switch on or off asks of the layout. A component switched with an object above its own
// changed nothing: switched off, it asks for nothing; switched on, only if its rectangle changed while it
// was off, or was never laid out, or its group placed it otherwise. The object switched asks for the rest.
void MarkSwitched(const Component& component, RectTransform& rect);
// A rectangle whose size changed: what it holds is laid out again too.
void MarkResized(RectTransform& rect);
// Lays out the rectangle and everything active inside it.
void RebuildNow(RectTransform& rect);
// Does now what has been collected for this frame.
void RebuildDirty();

}  // namespace Layout

}  // namespace plumbay
