/*
 * Routes each drag either to the base scroll view or to the outer scroll and its snap, with
 * _isHorizontal carrying the choice from the drag's start to its end.
 */
#include "modules/tournaments/ui/list/inner_scroll_rect.h"

namespace plumbay {

void InnerScrollRect::InitOuterScroll(Ref<ScrollView> parentScroll, Ref<ScrollSnap> parentScrollSnap) {
  _parentScroll = std::move(parentScroll);
  _parentScrollSnap = std::move(parentScrollSnap);
  _isInited = true;
}

void InnerScrollRect::OnBeginDrag(const PointerEvent& event) {
  const Vector2 moved = glm::abs(event.Position - event.PressPosition);
  // Sideways must win outright: 12 across and 8 down goes to the pager, 10 and 10 stays here.
  // Before InitOuterScroll every drag stays here.
  _isHorizontal = _isInited && _parentScroll && moved.x > moved.y;
  if (_isHorizontal) {
    _parentScroll->OnBeginDrag(event);
    if (_parentScrollSnap) _parentScrollSnap->OnBeginDrag(event);
    return;
  }
  ScrollView::OnBeginDrag(event);
  OnVerticalMove();
}

void InnerScrollRect::OnDrag(const PointerEvent& event) {
  if (_isHorizontal) {
    // The outer scroll may have gone during the drag.
    if (_parentScroll) _parentScroll->OnDrag(event);
    return;
  }
  ScrollView::OnDrag(event);
  OnVerticalMove();
}

void InnerScrollRect::OnEndDrag(const PointerEvent& event) {
  if (!_isHorizontal) {
    ScrollView::OnEndDrag(event);
    return;
  }
  if (_parentScroll) _parentScroll->OnEndDrag(event);
  if (_parentScrollSnap) _parentScrollSnap->OnEndDrag(event);
}

}  // namespace plumbay
