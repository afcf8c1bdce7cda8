/*
 * Moves the content by drag, wheel, scrollbar or code, and lets it coast or spring back after each
 * frame's updates. The work rests on two rectangles in the viewport's space, the content's padded
 * bounds and the view: Overshoot and the normalized position are both derived from them. _velocity
 * is learnt during a drag and spent in Coast. ReportChanges tells the scrollbars and then the
 * listeners if either rectangle differs, at once after a position is set and otherwise at the end
 * of OnAfterUpdate.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/layout/layout.h"

namespace plumbay {
namespace {

constexpr float RestingSpeed = 1;  // Units a second.
constexpr float RestingDistance = 0.01f;

// How far the content follows a pull beyond its end: ever less, and never by a whole view.
float Stretch(float pull, float viewSize) {
  // A small pull is followed at about 0.55 of its length. A pull of 100 in a view of 400 gives 55
  // / 1.1375, about 48.
  constexpr float Give = 0.55f;
  return viewSize > 0 ? pull * Give / (1 + std::abs(pull) * Give / viewSize) : 0;
}

// One step of a critically damped spring towards 0.
void Spring(float& offset, float& speed, float relaxSeconds, float seconds) {
  // The step uses the exact solution, so a long frame does not make it unstable. With 0.1 seconds
  // to relax the rate is 20, and an offset of 10 at rest becomes 20 * e^-1, about 7.4, after 0.05
  // seconds.
  const float rate = 2 / std::max(relaxSeconds, 0.001f);
  const float drift = (speed + rate * offset) * seconds;
  const float decay = std::exp(-rate * seconds);
  offset = (offset + drift) * decay;
  speed = (speed - rate * drift) * decay;
  // The decay alone would approach 0 without settling there.
  if (std::abs(offset) < RestingDistance && std::abs(speed) < RestingSpeed) offset = speed = 0;
}

}  // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
  type.Base<UiComponent>()
      .OptionalField("content", &ScrollView::_content)
      .OptionalField("viewport", &ScrollView::_viewport)
      .Field("horizontal", &ScrollView::_horizontal)
      .Field("vertical", &ScrollView::_vertical)
      .Field("movement", &ScrollView::_movement)
      .Field("inertia", &ScrollView::_hasInertia)
      .Field("decelerationRate", &ScrollView::_decelerationRate)
      .Field("elasticity", &ScrollView::_elasticity)
      .Field("wheelStep", &ScrollView::_wheelStep)
      .OptionalField("horizontalScrollbar", &ScrollView::_horizontalBar)
      .OptionalField("verticalScrollbar", &ScrollView::_verticalBar);
}

void ScrollView::OnAttached() {
  UiComponent::OnAttached();
  // Scrollbars set through the described fields do not pass through SetScrollbar, so they are
  // connected here.
  ListenTo(AxisX);
  ListenTo(AxisY);
}

void ScrollView::SetContent(Ref<RectTransform> content) {
  _content = std::move(content);
  // The start of a running drag belongs to the old content.
  _isDragging = false;
  StopMovement();
  if (!_content) return;
  _lastPosition = _content->AnchoredPosition();
  ReportChanges();
}

void ScrollView::SetScrollbar(Axis axis, Ref<Scrollbar> scrollbar) {
  (axis == AxisX ? _horizontalBar : _verticalBar) = std::move(scrollbar);
  ListenTo(axis);
  ShowOnScrollbars();
}

void ScrollView::ListenTo(Axis axis) {
  _scrollbarLinks[axis] = {};
  if (!GetScrollbar(axis)) return;
  _scrollbarLinks[axis] = GetScrollbar(axis)->ValueChanged.Connect(
      [this, axis](float value) { SetNormalizedPosition(axis, value); });
}

void ScrollView::ShowOnScrollbars() const {
  if (!_content) return;
  const Rect content = ContentBounds(), view = Viewport().GetRect();
  const Vector2 position = NormalizedPosition();
  for (const Axis axis : {AxisX, AxisY}) {
    const Ref<Scrollbar>& bar = GetScrollbar(axis);
    if (!bar) continue;
    const float length = content.Size()[axis];
    // A view of 200 over content of 800 gives a handle of 0.25.
    bar->SetHandleSize(length > 0 ? view.Size()[axis] / length : 1);
    // Scrollbar::SetValue raises no event, so this does not come back as a new position.
    bar->SetValue(position[axis]);
  }
}

// In the viewport's space. Content that is smaller than the view counts as padded out round its pivot.
Rect ScrollView::ContentBounds() const {
  const Rect bounds = _content->BoundsIn(Viewport().Owner());
  // With a view 300 high, content 100 high and a vertical pivot of 1, all 200 of the padding goes
  // below, so the content rests at the top.
  const Vector2 lack = glm::max(Viewport().Size() - bounds.Size(), Vector2(0));
  return Rect::FromCorners(bounds.Min() - lack * _content->Pivot(),
                           bounds.Max() + lack * (1.0f - _content->Pivot()));
}

// How far beyond its ends the content would be after that shift.
Vector2 ScrollView::Overshoot(Vector2 shift) const {
  if (_movement == ScrollMovement::Unrestricted) return Vector2(0);
  const Rect content = ContentBounds(), view = Viewport().GetRect();
  // Positive when the left or lower edge has come inside the view, negative for the right or upper
  // one. Padded content is at least as large as the view, so the two terms do not compete, and
  // subtracting the result brings the content back to its end.
  const Vector2 overshoot = glm::max(content.Min() + shift - view.Min(), Vector2(0)) +
                            glm::min(content.Max() + shift - view.Max(), Vector2(0));
  const auto beyondRounding = [](float value) { return std::abs(value) < RestingDistance ? 0 : value; };
  return {beyondRounding(overshoot.x), beyondRounding(overshoot.y)};
}

void ScrollView::MoveContentTo(Vector2 position) const {
  const Vector2 present = _content->AnchoredPosition();
  const Vector2 allowed(_horizontal ? position.x : present.x, _vertical ? position.y : present.y);
  if (allowed != present) _content->SetAnchoredPosition(allowed);
}

Vector2 ScrollView::NormalizedPosition() const {
  Vector2 position(0);
  if (!_content) return position;
  const Rect content = ContentBounds(), view = Viewport().GetRect();
  for (const Axis axis : {AxisX, AxisY}) {
    const float range = content.Size()[axis] - view.Size()[axis];
    if (range > RestingDistance) position[axis] = (view.Min()[axis] - content.Min()[axis]) / range;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
  if (!_content) return;
  MoveToNormalized(axis, position);
  ReportChanges();
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
  if (!_content) return;
  MoveToNormalized(AxisX, position.x);
  MoveToNormalized(AxisY, position.y);
  ReportChanges();
}

void ScrollView::MoveToNormalized(Axis axis, float position) {
  // Pending layout changes must be applied first, or the shift would be worked out for the old
  // size.
  Layout::RebuildDirty();
  const Rect content = ContentBounds(), view = Viewport().GetRect();
  Vector2 shift(0);
  // Solves NormalizedPosition for the shift. With the view's minimum at 0, a range of 600 and the
  // content's minimum at -300, a position of 0.25 shifts by 150, to -150.
  shift[axis] = view.Min()[axis] - position * (content.Size() - view.Size())[axis] - content.Min()[axis];
  _content->SetAnchoredPosition(_content->AnchoredPosition() + shift);
  _velocity[axis] = 0;
  // Keeps the jump from being counted as drag speed in the next update.
  _lastPosition = _content->AnchoredPosition();
}

ValueTween<float> ScrollView::ScrollTo(Axis axis, float normalizedPosition, float seconds) {
  return Tweens::To<float>(
      this, [this, axis] { return NormalizedPosition()[axis]; },
      [this, axis](float value) { SetNormalizedPosition(axis, value); }, normalizedPosition, seconds);
}

void ScrollView::OnPotentialDrag(const PointerEvent& /*event*/) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!_content || !IsActiveAndEnabled() || event.Button != PointerButton::Primary) return;
  _isDragging = true;
  _pointerAtDragStart = ScreenSpace::ToLocal(Viewport().Owner(), event.Position);
  _contentAtDragStart = _content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_isDragging || !_content) return;
  // Measured from the start of the drag, not from the last event, so the stretch does not pile up
  // and the content meets the pointer again on the way back.
  const Vector2 wanted =
      _contentAtDragStart + ScreenSpace::ToLocal(Viewport().Owner(), event.Position) - _pointerAtDragStart;
  const Vector2 pull = Overshoot(wanted - _content->AnchoredPosition());
  const Vector2 stretch(Stretch(pull.x, Viewport().Width()), Stretch(pull.y, Viewport().Height()));
  MoveContentTo(wanted - pull + (_movement == ScrollMovement::Elastic ? stretch : Vector2(0)));
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) { _isDragging = false; }

// The wheel stops at the ends, and moves a horizontal strip too.
void ScrollView::OnScroll(const PointerEvent& event) {
  if (!_content || _isDragging) return;
  const Vector2 notches = _vertical ? -event.Scroll : Vector2(event.Scroll.y - event.Scroll.x, 0);
  const Vector2 shift = notches * _wheelStep;
  MoveContentTo(_content->AnchoredPosition() + shift - Overshoot(shift));
  StopMovement();
}

void ScrollView::OnDisabled() {
  _isDragging = false;
  StopMovement();
}

void ScrollView::OnAfterUpdate() {
  constexpr float SpeedFollowRate = 20;  // Per second; how soon the speed of a drag forgets the past.
  const float seconds = Time::RealDelta();
  if (!_content || seconds <= 0) return;
  Layout::RebuildDirty();
  if (!_isDragging) {
    Coast(seconds);
  } else if (_hasInertia) {
    // At 60 frames a second each frame counts for a third, so the speed at release reflects the
    // last moments of the drag.
    _velocity =
        Lerp(_velocity, (_content->AnchoredPosition() - _lastPosition) / seconds, seconds * SpeedFollowRate);
  }
  _lastPosition = _content->AnchoredPosition();
  ReportChanges();
}

void ScrollView::Coast(float seconds) {
  const Vector2 overshoot = Overshoot();
  Vector2 shift(0);
  for (const Axis axis : {AxisX, AxisY}) {
    float& speed = _velocity[axis];
    if (!Scrolls(axis)) {
      speed = 0;
    } else if (_movement == ScrollMovement::Elastic && overshoot[axis] != 0) {
      // The spring takes over the speed the content arrives with and works on the distance left;
      // the shift is the change in that distance.
      float remaining = overshoot[axis];
      Spring(remaining, speed, _elasticity, seconds);
      shift[axis] = remaining - overshoot[axis];
    } else {
      // The power makes the slowdown independent of the frame rate: at 0.135, a speed of 1000 is
      // 135 after a second.
      speed =
          _hasInertia && std::abs(speed) >= RestingSpeed ? speed * std::pow(_decelerationRate, seconds) : 0;
      shift[axis] = speed * seconds;
    }
  }
  if (_movement == ScrollMovement::Clamped) {
    const Vector2 excess = Overshoot(shift);
    shift -= excess;
    // Drops the speed on an axis that has hit its end and keeps the other's.
    _velocity *= Vector2(excess.x == 0, excess.y == 0);
  }
  MoveContentTo(_content->AnchoredPosition() + shift);
}

void ScrollView::ReportChanges() {
  const Rect content = ContentBounds(), view = Viewport().GetRect();
  if (content == _reportedContent && view == _reportedView) return;
  // Stored before anyone is told, so a handler that sets the position again is compared with the
  // new state, and the recursion ends once nothing moves.
  _reportedContent = content;
  _reportedView = view;
  ShowOnScrollbars();
  ValueChanged(NormalizedPosition());
}

}  // namespace plumbay
