/*
 * Turns finished drags into page changes and slides a strip of equally wide pages to match. Show
 * sets the width, count and index that later moves work from, so it comes before the first drag.
 * Subscribe ties the listener to the viewer: a drag's start stops a running slide and remembers
 * having done so, and its end picks the page.
 */
#include "modules/awards/ui/pages_viewer.h"

#include "modules/awards/awards_manager.h"

namespace plumbay {

void AwardsDragListener::Describe(TypeBuilder<AwardsDragListener>& type) { type.Base<UiComponent>(); }

// A press at x 200 released at 300 gives +100, or -100 in Arabic, which OnDragEnded takes as a
// move to the next page. Without a manager nothing is mirrored.
Vector2 AwardsDragListener::Movement(const PointerEvent& event) {
  const Vector2 movement = event.Position - event.PressPosition;
  const Ref<awards::AwardsManager> manager = awards::AwardsManager::Instance();
  return manager && manager->IsArabic() ? -movement : movement;
}

void AwardsDragListener::OnBeginDrag(const PointerEvent& event) {
  const Vector2 movement = event.Position - event.PressPosition;
  // Settled before the event goes out and kept until the next drag begins; a tie counts as
  // vertical.
  _isHorizontal = std::abs(movement.x) > std::abs(movement.y);
  DragStarted(Movement(event));
}

void AwardsDragListener::OnEndDrag(const PointerEvent& event) { DragEnded(Movement(event)); }

void PagesViewer::Describe(TypeBuilder<PagesViewer>& type) {
  type.Base<UiComponent>()
      .Field("contentRoot", &PagesViewer::_contentRoot)
      .Field("dragListener", &PagesViewer::_dragListener)
      .Field("trashHold", &PagesViewer::_trashHold)
      .Field("animationDuration", &PagesViewer::_animationDuration)
      .Field("animationEase", &PagesViewer::_animationEase);
}

void PagesViewer::Show(const std::vector<Ref<RectTransform>>& pages, float pageWidth, int currentIndex) {
  _pageWidth = pageWidth;
  _pagesCount = static_cast<int>(pages.size());
  _currentIndex = currentIndex;
  CreatePages(pages);
  MoveContentToPageIndex(_currentIndex, false);
}

// Three pages of width 400 stand at 0, 400 and 800 in a strip 1200 wide.
void PagesViewer::CreatePages(const std::vector<Ref<RectTransform>>& pages) {
  for (std::size_t i = 0; i < pages.size(); ++i) {
    RectTransform& page = *pages[i];
    page.SetSizeDelta({_pageWidth, page.SizeDelta().y});
    page.SetAnchoredX(_pageWidth * static_cast<float>(i));
  }
  _contentRoot->SetSizeDelta({_pageWidth * static_cast<float>(_pagesCount), _contentRoot->SizeDelta().y});
}

void PagesViewer::Subscribe() {
  _dragListener->DragStarted.Add(this, &PagesViewer::OnDragStarted);
  _dragListener->DragEnded.Add(this, &PagesViewer::OnDragEnded);
}

void PagesViewer::Unsubscribe() {
  _dragListener->DragStarted.Remove(this, &PagesViewer::OnDragStarted);
  _dragListener->DragEnded.Remove(this, &PagesViewer::OnDragEnded);
}

// Moves the strip and leaves _currentIndex alone: index 2 at width 400 gives x = -800.
void PagesViewer::MoveContentToPageIndex(int index, bool animated) {
  _scrollAnimation.Kill();
  const float x = -static_cast<float>(index) * _pageWidth;
  if (!animated) {
    _contentRoot->SetAnchoredPosition({x, 0});
    return;
  }
  _scrollAnimation = _contentRoot->AnchoredMoveXTo(x, _animationDuration)
                         .SetEase(_animationEase)
                         .SetUnscaled()
                         .OnComplete([this] { _scrollAnimation = {}; });
}

// On the last page the index stays, and the strip slides back only if the drag cut a slide short
// and so may have left it between pages.
void PagesViewer::MoveToNextPage(bool silent) {
  if (_currentIndex + 1 != _pagesCount) {
    ++_currentIndex;
    if (!silent) PageChanged(_currentIndex);
    MoveContentToPageIndex(_currentIndex, true);
  } else if (_isAborted) {
    MoveContentToPageIndex(_currentIndex, true);
  }
}

void PagesViewer::MoveToPreviousPage(bool silent) {
  if (_currentIndex != 0) {
    --_currentIndex;
    if (!silent) PageChanged(_currentIndex);
    MoveContentToPageIndex(_currentIndex, true);
  } else if (_isAborted) {
    MoveContentToPageIndex(_currentIndex, true);
  }
}

void PagesViewer::OnDragStarted(Vector2 /*movement*/) {
  // Read before the kill, after which the slide could no longer be seen playing.
  _isAborted = _scrollAnimation.IsActive() && _scrollAnimation.IsPlaying();
  _scrollAnimation.Kill();
  _scrollAnimation = {};
  _startPosition = _contentRoot->AnchoredPosition();
}

void PagesViewer::OnDragEnded(Vector2 movement) {
  // A movement of exactly 0 passes only a threshold of 0.
  const bool sideways = _dragListener->IsHorizontal() && std::abs(movement.x) >= _trashHold;
  // With a threshold of 5, a movement of 5 asks for the previous page and -5 for the next, while 4
  // returns to the current page, as a vertical drag does.
  if (sideways && movement.x > 0) {
    MoveToPreviousPage(false);
  } else if (sideways && movement.x < 0) {
    MoveToNextPage(false);
  } else if (!sideways || _isAborted) {
    ReturnToCurrentPage();
  }
  _startPosition = Vector2(0);
}

}  // namespace plumbay
