/*
 * Tracks a current page and places the content at minus that index times the page width. A drag
 * stops a running snap and notes where the content stood; its end compares positions to step one
 * page, or to resume the stopped snap. Configure has to give the page count for the last page to
 * be recognised.
 */
#include "engine/ui/controls/scroll_snap.h"

#include "engine/ui/rect_transform.h"

namespace plumbay {

void ScrollSnap::Describe(TypeBuilder<ScrollSnap>& type) {
  type.Base<Behaviour>().Field("scroll", &ScrollSnap::_scroll).Field("page", &ScrollSnap::_scrollRt);
}

float ScrollSnap::Width() const { return _scrollRt->GetRect().width; }

// The caller must pass an existing page, and OnPageSwiped is not raised. At a width of 400, page 2
// puts the content at x = -800.
void ScrollSnap::ChangePage(int page, bool animated) {
  _currentSlideIndex = page;
  if (animated) {
    MoveContentToSlideIndex(page);
    return;
  }
  _scrollAnimation.Kill();
  _scroll->StopMovement();
  _scroll->Content()->SetAnchoredPosition({-Width() * static_cast<float>(page), 0});
}

void ScrollSnap::MoveToNextSlide() {
  if (_slidesCount != _currentSlideIndex + 1) {
    MoveContentToSlideIndex(++_currentSlideIndex);
    OnPageSwiped(_currentSlideIndex);
  } else {
    SnapBackIfAborted();
  }
}

void ScrollSnap::MoveToPreviousSlide() {
  if (_currentSlideIndex - 1 >= 0) {
    MoveContentToSlideIndex(--_currentSlideIndex);
    OnPageSwiped(_currentSlideIndex);
  } else {
    SnapBackIfAborted();
  }
}

void ScrollSnap::SnapBackIfAborted() {
  if (_isAborted) ReturnToCurrentSlide();
}

void ScrollSnap::OnOrientationChanged() {
  // Disabling the view ends its drag, which would go on placing the content from its old start.
  _scroll->SetEnabled(false);
  ChangePage(_currentSlideIndex, false);
  _scroll->SetEnabled(true);
}

void ScrollSnap::OnBeginDrag(const PointerEvent& /*event*/) {
  // Read before Kill, which stops the tween.
  _isAborted = _scrollAnimation.IsPlaying();
  _scrollAnimation.Kill();
  _slideContentStartPosition = _scroll->Content()->AnchoredPosition();
}

void ScrollSnap::OnEndDrag(const PointerEvent& /*event*/) {
  const float moved = _scroll->Content()->AnchoredPosition().x - _slideContentStartPosition.x;
  if (moved > 0) {
    MoveToPreviousSlide();
  } else if (moved < 0) {
    MoveToNextSlide();
  } else {
    SnapBackIfAborted();
  }
  _slideContentStartPosition = Vector2(0);
}

void ScrollSnap::MoveContentToSlideIndex(int index) {
  _scroll->StopMovement();
  const Ref<RectTransform> content = _scroll->Content();
  const Vector2 start = content->AnchoredPosition(), end(-static_cast<float>(index) * Width(), 0);
  _scrollAnimation.Kill();
  // From x = -120 to page 1 at a width of 400, an eased progress of 0.5 gives -260.
  _scrollAnimation = Tweens::Value<float>(this, 0, 1, SnapSeconds, [content, start, end](float value) {
                       if (content)
                         content->SetAnchoredPosition(start + (end - start) * std::clamp(value, 0.0f, 1.0f));
                     }).SetEase(Ease::OutQuad);
}

}  // namespace plumbay
