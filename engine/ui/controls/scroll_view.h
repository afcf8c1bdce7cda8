// Moves a content rectangle behind a viewport, by drag and wheel. It neither cuts the content nor catches the
// pointer itself: give the viewport a mask and a graphic.
#pragma once

#include <array>

#include "engine/ui/controls/pointer_handlers.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/ui_component.h"

namespace plumbay {

// What happens at the ends.
enum class ScrollMovement { Elastic, Clamped, Unrestricted };
constexpr auto NamesOf(ScrollMovement) {
  return NamesInOrder<ScrollMovement>("Elastic", "Clamped", "Unrestricted");
}

class ScrollView : public UiComponent, public IDragHandler, public IScrollHandler {
 public:
  static void Describe(TypeBuilder<ScrollView>& type);

  // With the normalized position: at once when code sets it, else after the updates of a frame in which the
  // content moved or changed size. Its handlers may set the position again.
  Event<Vector2> ValueChanged;

  const Ref<RectTransform>& Content() const { return _content; }
  // A new content starts at rest, where it stands.
  void SetContent(Ref<RectTransform> content);
  // Its own rectangle, unless another is set.
  RectTransform& Viewport() const { return _viewport ? *_viewport : Rectangle(); }

  bool Scrolls(Axis axis) const { return axis == AxisX ? _horizontal : _vertical; }
  void SetScrolls(Axis axis, bool scrolls) { (axis == AxisX ? _horizontal : _vertical) = scrolls; }
  void SetMovement(ScrollMovement movement) { _movement = movement; }
  // Shows where the content is on that axis, and moves it when dragged.
  const Ref<Scrollbar>& GetScrollbar(Axis axis) const {
    return axis == AxisX ? _horizontalBar : _verticalBar;
  }
  void SetScrollbar(Axis axis, Ref<Scrollbar> scrollbar);
  bool HasInertia() const { return _hasInertia; }
  void SetInertia(bool inertia) { _hasInertia = inertia; }

  // (0, 0) shows the content's lower left corner and (1, 1) its upper right one. Also while it is disabled.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Axis axis, float position);
  void SetNormalizedPosition(Vector2 position);
  ValueTween<float> ScrollTo(Axis axis, float normalizedPosition, float seconds);

  // Of the content, in units a second.
  Vector2 Velocity() const { return _velocity; }
  void SetVelocity(Vector2 velocity) { _velocity = velocity; }
  void StopMovement() { _velocity = Vector2(0); }
  bool IsDragging() const { return _isDragging; }

  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 protected:
  void OnAttached() override;
  void OnDisabled() override;

 private:
  void OnAfterUpdate() override;

  void ListenTo(Axis axis);
  void ShowOnScrollbars() const;
  Rect ContentBounds() const;
  Vector2 Overshoot(Vector2 shift = Vector2(0)) const;
  void MoveContentTo(Vector2 position) const;
  void MoveToNormalized(Axis axis, float position);
  void Coast(float seconds);
  void ReportChanges();

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  Ref<Scrollbar> _horizontalBar, _verticalBar;
  bool _horizontal = false;
  bool _vertical = true;
  ScrollMovement _movement = ScrollMovement::Elastic;
  bool _hasInertia = true;
  float _decelerationRate = 0.135f;  // The share of the speed that is left after a second.
  float _elasticity = 0.1f;          // Seconds; how slowly it springs back.
  float _wheelStep = 48;

  Vector2 _velocity{0};
  bool _isDragging = false;
  Vector2 _pointerAtDragStart{0};
  Vector2 _contentAtDragStart{0};
  Vector2 _lastPosition{0};
  Rect _reportedContent;
  Rect _reportedView;
  std::array<Connection, 2> _scrollbarLinks;
};

}  // namespace plumbay
