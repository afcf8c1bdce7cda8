/*
 * Scrolls a list vertically while showing rows for little more than the visible part. Drags, the
 * wheel and the coasting in OnAfterUpdate each work out a position, clamp it with CalculateOffset
 * against the cached boxes and pass it to SetContentAnchoredPosition, where MirelScrollV2 swaps
 * rows in and out through the factory before the content moves. The list is filled only after
 * UpdateScroll has supplied the provider, the factory and the row count. Horizontal drags are
 * handed on to the parent components, if set.
 */
#include "modules/awards/ui/scroller.h"

#include <cmath>

#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/controls/scroll_view.h"
#include "modules/awards/ui/pages_viewer.h"

namespace plumbay {

namespace {
constexpr float ClampTolerance = 0.001f;
constexpr float SmallestSpeed = 1;
constexpr float SmallestMove = 0.01f;
}  // namespace

void AScrollerRowItem::Describe(TypeBuilder<AScrollerRowItem>& type) {
  type.Base<UiComponent>().Field("objectType", &AScrollerRowItem::_objectType);
}

// Sets the transform and Height together: the scroll adds up Height, so a row resized through its
// transform alone would throw off the positions below it.
void AScrollerRowItem::SetHeight(float height) {
  if (!_rt) SetRt();
  _rt->SetHeight(height);
  Height = height;
}

void MirelScrollRectV2::Describe(TypeBuilder<MirelScrollRectV2>& type) {
  type.Base<UiComponent>()
      .Field("content", &MirelScrollRectV2::_content)
      .Field("inertia", &MirelScrollRectV2::_inertia)
      .Field("decelerationRate", &MirelScrollRectV2::_decelerationRate)
      .Field("scrollSensitivity", &MirelScrollRectV2::_scrollSensitivity)
      .OptionalField("viewport", &MirelScrollRectV2::_viewport);
}

void MirelScrollRectV2::SetParentCompoments(Ref<ScrollView> scrollView,
                                            Ref<AwardsDragListener> dragListener) {
  _useParentsComponents = true;
  _parentScroll = std::move(scrollView);
  _parentDragListener = std::move(dragListener);
}

void MirelScrollRectV2::SetParentCompomentsNull() {
  _useParentsComponents = false;
  _parentScroll = nullptr;
  _parentDragListener = nullptr;
}

// Takes only y and keeps the content's own x.
void MirelScrollRectV2::SetContentAnchoredPosition(Vector2 position) {
  const Vector2 wanted(_content->AnchoredPosition().x, position.y);
  const Vector2 change = wanted - _content->AnchoredPosition();
  if (glm::dot(change, change) < 1e-10f) return;
  _content->SetAnchoredPosition(wanted);
  UpdateBounds();
}

// Content shorter than the view gets a box of the view's size, so that clamping holds it still.
// The pivot chooses the side that grows: with a view from 0 to 600, content from 400 to 600 and a
// pivot y of 1, the excess is 400, the centre moves from 500 to 300 and the box becomes 0 to 600.
MirelScrollRectV2::Box MirelScrollRectV2::ContentBounds() const {
  const Rect rect = _content->BoundsIn(Viewport().Owner());
  Box box{rect.Min(), rect.Max()};
  const Vector2 view = _viewBounds.Max - _viewBounds.Min;
  const Vector2 pivot = _content->Pivot();
  for (const Axis axis : {AxisX, AxisY}) {
    const float excess = view[axis] - (box.Max[axis] - box.Min[axis]);
    if (excess <= 0) continue;
    const float centre = (box.Min[axis] + box.Max[axis]) / 2 - excess * (pivot[axis] - 0.5f);
    box.Min[axis] = centre - view[axis] / 2;
    box.Max[axis] = centre + view[axis] / 2;
  }
  return box;
}

void MirelScrollRectV2::UpdateBounds() {
  const Rect view = Viewport().GetRect();
  _viewBounds = {view.Min(), view.Max()};
  _contentBounds = ContentBounds();
}

// How far to push the content back once it has moved by delta. With the view's top at 0 and the
// content's top at -30, the result is +30. The top is tested first, and x stays 0.
Vector2 MirelScrollRectV2::InternalCalculateOffset(const Box& view, const Box& content, Vector2 delta) {
  const float top = view.Max.y - (content.Max.y + delta.y);
  const float bottom = view.Min.y - (content.Min.y + delta.y);
  if (top > ClampTolerance) return {0, top};
  if (bottom < -ClampTolerance) return {0, bottom};
  return Vector2(0);
}

Vector2 MirelScrollRectV2::CalculateOffset(Vector2 delta) {
  return InternalCalculateOffset(_viewBounds, _contentBounds, delta);
}

void MirelScrollRectV2::OnBeginDrag(const PointerEvent& event) {
  const Vector2 movement = event.Position - event.PressPosition;
  // The direction is fixed here for the whole drag; a tie counts as vertical.
  _isHorizontal = std::abs(movement.x) > std::abs(movement.y);
  if (_isHorizontal) {
    if (!_useParentsComponents) return;
    if (_parentScroll) _parentScroll->OnBeginDrag(event);
    if (_parentDragListener) _parentDragListener->OnBeginDrag(event);
    return;
  }
  if (event.Button != PointerButton::Primary) return;
  UpdateBounds();
  _pointerStartLocalCursor = ScreenSpace::ToLocal(Viewport().Owner(), event.Position);
  _contentStartPosition = _content->AnchoredPosition();
  _dragging = true;
}

void MirelScrollRectV2::OnDrag(const PointerEvent& event) {
  if (_isHorizontal) {
    if (!_useParentsComponents) return;
    if (_parentScroll) _parentScroll->OnDrag(event);
    if (_parentDragListener) _parentDragListener->OnDrag(event);
    return;
  }
  if (!_dragging || event.Button != PointerButton::Primary) return;
  UpdateBounds();
  const Vector2 pointer = ScreenSpace::ToLocal(Viewport().Owner(), event.Position);
  // Measured from where the drag began, not from the last event, so clamping one event does not
  // shift the later ones.
  Vector2 position = _contentStartPosition + (pointer - _pointerStartLocalCursor);
  position += CalculateOffset(position - _content->AnchoredPosition());
  SetContentAnchoredPosition(position);
}

void MirelScrollRectV2::OnEndDrag(const PointerEvent& event) {
  if (_isHorizontal) {
    if (!_useParentsComponents) return;
    if (_parentScroll) _parentScroll->OnEndDrag(event);
    if (_parentDragListener) _parentDragListener->OnEndDrag(event);
    return;
  }
  if (event.Button == PointerButton::Primary) _dragging = false;
}

void MirelScrollRectV2::OnScroll(const PointerEvent& event) {
  UpdateBounds();
  const Vector2 wheel = event.Scroll;
  const float step = std::abs(wheel.x) > std::abs(wheel.y) ? wheel.x : -wheel.y;
  Vector2 position = _content->AnchoredPosition() + Vector2(0, step * _scrollSensitivity);
  position += CalculateOffset(position - _content->AnchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void MirelScrollRectV2::OnAfterUpdate() {
  if (!_content) return;
  UpdateBounds();
  const float seconds = Time::RealDelta();
  const Vector2 offset = CalculateOffset(Vector2(0));
  if (!_dragging && (offset != Vector2(0) || _velocity != Vector2(0))) {
    const Vector2 from = _content->AnchoredPosition();
    Vector2 position = from;
    if (!_inertia || _isHorizontal) {
      _velocity.y = 0;
    } else {
      // Raised to the elapsed time, the decay does not depend on the frame rate: at a rate of
      // 0.25, one frame of 1 s and two of 0.5 s both leave a quarter of the speed.
      _velocity.y *= std::pow(_decelerationRate, seconds);
      if (std::abs(_velocity.y) < SmallestSpeed) _velocity.y = 0;
      position.y += _velocity.y * seconds;
    }
    position += CalculateOffset(position - from);
    SetContentAnchoredPosition(position);
  }
  // Smooths the drag's speed for coasting after release: a frame of 0.02 s closes 20% of the gap
  // to the newest speed, one of 0.1 s or more closes it all. A zero time would divide by zero.
  if (_dragging && _inertia && seconds > 0) {
    const Vector2 speed = (_content->AnchoredPosition() - _prevPosition) / seconds;
    _velocity += (speed - _velocity) * std::clamp(seconds * 10, 0.0f, 1.0f);
  }
  if (_viewBounds != _prevViewBounds || _contentBounds != _prevContentBounds ||
      _content->AnchoredPosition() != _prevPosition) {
    UpdatePrevData();
  }
}

void MirelScrollRectV2::UpdatePrevData() {
  _prevPosition = _content->AnchoredPosition();
  _prevViewBounds = _viewBounds;
  _prevContentBounds = _contentBounds;
}

void MirelScrollV2::Describe(TypeBuilder<MirelScrollV2>& type) {
  type.Base<MirelScrollRectV2>()
      .Field("topPadderHeight", &MirelScrollV2::_topPadderHeight)
      .Field("bottomPadderHeight", &MirelScrollV2::_bottomPadderHeight);
}

// Slots outside the shown range can still hold rows that were released and perhaps reused, so the
// range decides, not the slot.
Ref<AScrollerRowItem> MirelScrollV2::Shown(int index) const {
  if (_objects.empty() || index < _currentTopIndex || index > _currentBottomIndex) return nullptr;
  return _objects[static_cast<std::size_t>(index)];
}

// Rows are swapped before the move, so the bounds that the base class then measures include the
// new content height.
void MirelScrollV2::SetContentAnchoredPosition(Vector2 position) {
  _pos = position.y;
  Fill();
  MirelScrollRectV2::SetContentAnchoredPosition(position);
}

// Hidden rows are still in their slots and get released again, which the pool allows.
void MirelScrollV2::GiveBackAll() {
  for (Ref<AScrollerRowItem>& row : _objects) {
    if (row && _scrollerFactory) _scrollerFactory->ReleaseItem(row);
  }
  _objects.clear();
}

// Rebuilds the list without losing the scroll position: _pos is kept, and FirstFill adds rows from
// index 0 until they reach past the view there.
void MirelScrollV2::UpdateScroll(IScrollerDataProvider* provider, IScrollerFactory* factory) {
  _scrollerFactory = factory;
  _scrollerFactory->SetParent(_content);
  StopMovement();
  _scrollerDataProvider = provider;
  _viewHeight = Viewport().Height();
  _totalCount = provider->GetCount();
  GiveBackAll();
  _topPosition = _bottomPosition = 0;
  _currentTopIndex = _currentBottomIndex = 0;
  MakePadders();
  SizePadders();
  FirstFill();
}

void MirelScrollV2::Release() {
  StopMovement();
  GiveBackAll();
}

void MirelScrollV2::ResetScrollPosition() {
  StopMovement();
  GiveBackAll();
  _oldPos = _pos = _topPosition = _bottomPosition = 0;
  _currentTopIndex = _currentBottomIndex = 0;
  if (!_topPadder || !_scrollerDataProvider) return;
  SizePadders();
  MirelScrollRectV2::SetContentAnchoredPosition(Vector2(0));
  FirstFill();
}

void MirelScrollV2::MakePadders() {
  const auto make = [this](const char* name) {
    const Ref<SceneObject> padder = SceneObject::Create(name, &_content->Owner());
    const Ref<RectTransform> rect = padder->AddComponent<RectTransform>();
    rect->SetAnchors({{0, 1}, {1, 1}});
    rect->SetSizeDelta(Vector2(0));
    return rect;
  };
  if (!_topPadder) _topPadder = make("TopPadder");
  if (!_bottomPadder) _bottomPadder = make("BottomPadder");
}

void MirelScrollV2::SizePadders() {
  _topPadder->SetHeight(static_cast<float>(_topPadderHeight));
  _topPadder->Owner().SetLocalScale(Vector3(1));
  _topPadder->Owner().SetAsFirstSibling();
  _bottomPadder->Owner().SetLocalScale(Vector3(1));
  _bottomPadder->SetHeight(static_cast<float>(_bottomPadderHeight));
  _bottomPadder->Owner().SetAsLastSibling();
  _bottomPosition += static_cast<float>(_topPadderHeight + _bottomPadderHeight);
}

// Needs a row for every index below the count. Rows are added until one ends at least Margin past
// the view or the last index is shown.
void MirelScrollV2::FirstFill() {
  _objects.assign(static_cast<std::size_t>(_totalCount), nullptr);
  if (_totalCount == 0) return;
  while (true) {
    ShowBottomObject();
    const Ref<AScrollerRowItem>& row = _objects[static_cast<std::size_t>(_currentBottomIndex)];
    if (row->Bottom() >= _pos + _viewHeight + Margin || _currentBottomIndex == _totalCount - 1) break;
    ++_currentBottomIndex;
  }
}

// Drops rows behind the movement, then adds rows ahead of it. Going down to a _pos of 1000 with a
// view of 600, and taking Margin as 100, top rows that end before 900 go, and rows are added until
// one ends at 1700 or beyond.
void MirelScrollV2::Fill() {
  // _oldPos is left as it was, so small moves add up until they count.
  if (std::abs(_oldPos - _pos) < SmallestMove) return;
  if (!_objects.empty()) {
    const auto row = [this](int index) -> AScrollerRowItem& {
      return *_objects[static_cast<std::size_t>(index)];
    };
    const int last = _totalCount - 1;
    // Hiding stops at the last shown row, so that one row always remains.
    if (_oldPos < _pos) {
      while (row(_currentTopIndex).Bottom() < _pos - Margin && _currentTopIndex != _currentBottomIndex) {
        HideTopObject();
        ++_currentTopIndex;
      }
    } else {
      while (row(_currentBottomIndex).Position > _pos + _viewHeight + Margin &&
             _currentBottomIndex != _currentTopIndex) {
        HideBottomObject();
        --_currentBottomIndex;
      }
    }
    if (_oldPos <= _pos) {
      while (row(_currentBottomIndex).Bottom() < _pos + _viewHeight + Margin && _currentBottomIndex != last) {
        ++_currentBottomIndex;
        ShowBottomObject();
      }
    } else {
      while (row(_currentTopIndex).Position > _pos - Margin && _currentTopIndex != 0) {
        --_currentTopIndex;
        ShowTopObject();
      }
    }
  }
  _oldPos = _pos;
}

void MirelScrollV2::ShowBottomObject() {
  const Ref<AScrollerRowItem> row = _scrollerFactory->GetItem(_currentBottomIndex);
  _objects[static_cast<std::size_t>(_currentBottomIndex)] = row;
  // The row's Height must be set by now, as the next row's position builds on it.
  row->Position = _bottomPosition;
  _bottomPosition += row->Height;
  SetContentHeight(_bottomPosition);
  row->Owner().SetAsLastSibling();
  _bottomPadder->Owner().SetAsLastSibling();
}

// Works upwards: the height comes off _topPosition first, and the result serves as both the row's
// position and the height of the padder above it.
void MirelScrollV2::ShowTopObject() {
  const Ref<AScrollerRowItem> row = _scrollerFactory->GetItem(_currentTopIndex);
  _objects[static_cast<std::size_t>(_currentTopIndex)] = row;
  row->Owner().SetParent(&_content->Owner(), Keep::Local);
  // Index 0 is the top padder, so the new top row goes right after it.
  row->Owner().SetSiblingIndex(1);
  _topPosition -= row->Height;
  row->Position = _topPosition;
  _topPadder->SetHeight(_topPosition);
}

// The padder takes over the height of the hidden rows, so that the rows below stay put: after rows
// of 80 and 100 it is 180 high.
void MirelScrollV2::HideTopObject() {
  Ref<AScrollerRowItem>& row = _objects[static_cast<std::size_t>(_currentTopIndex)];
  _topPosition += row->Height;
  _scrollerFactory->ReleaseItem(row);
  _topPadder->SetHeight(_topPosition);
}

// Shortens the content by the row's height. The caller lowers the index only afterwards, since the
// slot is found by it.
void MirelScrollV2::HideBottomObject() {
  Ref<AScrollerRowItem>& row = _objects[static_cast<std::size_t>(_currentBottomIndex)];
  _bottomPosition -= row->Height;
  SetContentHeight(_bottomPosition);
  _scrollerFactory->ReleaseItem(row);
}

}  // namespace plumbay
