// The tabs of the awards screen lie side by side in a strip that a horizontal scroll view moves while the
// player drags. When the drag ends the pages viewer snaps the strip to the next, the previous or the same
// page by the drag's horizontal distance. The drag listener reports where a drag began and ended, mirrored
// for a right-to-left language, so that a swipe against the reading direction always leads on.
#pragma once

#include "engine/ui/controls/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace plumbay {

class AwardsDragListener : public UiComponent, public IDragHandler {
 public:
  static void Describe(TypeBuilder<AwardsDragListener>& type);

  // The pointer's movement since the press.
  Event<Vector2> DragStarted, DragEnded;
  bool IsHorizontal() const { return _isHorizontal; }

  // Public, because a list inside the strip hands its horizontal drags on by hand.
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& /*event*/) override {}
  void OnEndDrag(const PointerEvent& event) override;

 private:
  static Vector2 Movement(const PointerEvent& event);

  bool _isHorizontal = false;
};

class PagesViewer : public UiComponent {
 public:
  static void Describe(TypeBuilder<PagesViewer>& type);

  // Raised only for a page change that a drag made.
  Event<int> PageChanged;

  void Show(const std::vector<Ref<RectTransform>>& pages, float pageWidth, int currentIndex);
  void Subscribe();
  void Unsubscribe();
  void MoveToNextPage(bool silent);
  void MoveToPreviousPage(bool silent);
  void ReturnToCurrentPage() { MoveContentToPageIndex(_currentIndex, true); }
  void MoveContentToPageIndex(int index, bool animated);
  int CurrentIndex() const { return _currentIndex; }

 private:
  void OnDestroyed() override { _scrollAnimation.Kill(); }
  void CreatePages(const std::vector<Ref<RectTransform>>& pages);
  void OnDragStarted(Vector2 movement);
  void OnDragEnded(Vector2 movement);

  Ref<RectTransform> _contentRoot;
  Ref<AwardsDragListener> _dragListener;
  float _trashHold = 5;  // Screen pixels.
  float _animationDuration = 0.33f;
  Easing _animationEase = Ease::OutQuad;
  int _pagesCount = 0;
  int _currentIndex = 0;
  float _pageWidth = 0;
  bool _isAborted = false;
  Tween _scrollAnimation;
  Vector2 _startPosition{0};
};

}  // namespace plumbay
