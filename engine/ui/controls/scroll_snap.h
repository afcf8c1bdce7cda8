// Turns a horizontal scroll view of equal pages into a pager. It sits beside the scroll view and hears the
// same drags: at the end of one the content snaps to the neighbouring page on the side it was pulled from,
// however short the pull, in SnapSeconds. A drag that interrupts a snap and moves nothing snaps back.
//
//   {"ScrollView": {"content": "#Pages", "horizontal": true, "vertical": false},
//    "ScrollSnap": {"scroll": "#", "page": "#"}}
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls/pointer_handlers.h"
#include "engine/ui/controls/scroll_view.h"

namespace plumbay {

class ScrollSnap : public Behaviour, public IDragHandler {
 public:
  static constexpr float SnapSeconds = 0.33f;

  static void Describe(TypeBuilder<ScrollSnap>& type);

  // With the new page, after a drag or a step to the next or previous one.
  Event<int> OnPageSwiped;

  void Configure(int pagesCount) { _slidesCount = pagesCount; }
  int CurrentPage() const { return _currentSlideIndex; }
  // The width of one page.
  float Width() const;

  void ChangePage(int page, bool animated);
  void MoveToNextSlide();
  void MoveToPreviousSlide();
  void ReturnToCurrentSlide() { MoveContentToSlideIndex(_currentSlideIndex); }
  // Puts the current page in place at once, at the new width.
  void OnOrientationChanged();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void MoveContentToSlideIndex(int index);
  void SnapBackIfAborted();

  Ref<ScrollView> _scroll;
  Ref<RectTransform> _scrollRt;  // One page wide.
  bool _isAborted = false;       // From drag begin to drag end: that drag stopped a snap.
  int _slidesCount = 0;
  int _currentSlideIndex = 0;
  ValueTween<float> _scrollAnimation;
  Vector2 _slideContentStartPosition{0};
};

}  // namespace plumbay
