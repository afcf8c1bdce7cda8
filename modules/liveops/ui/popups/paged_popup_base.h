// What the reward and the tutorial popups share: a title, one button, and a strip of equal-width pages that
// the player drags or the paginator turns. Each popup makes its own pages and says what the last page's
// button does; the back key only ever turns a page back.
#pragma once

#include "engine/tween/tween.h"
#include "modules/ui/windows/window_view_controller.h"

namespace plumbay {

class Button;
class DragListener;
class LiveOpsMultiTextButtonTwoStates;
class LiveOpsPaginator;
class LocalizedTextField;
class RectTransform;
class Text;

class LiveOpsPagedPopupBase : public AbstractWindowViewController {
 public:
  static void Describe(TypeBuilder<LiveOpsPagedPopupBase>& type);

  int CurrentSlideIndex() const { return _currentSlideIndex; }
  int SlidesCount() const { return _slidesCount; }

 protected:
  static constexpr float SlideSeconds = 0.33F;

  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void AfterHide() override;

  // The last page's button, and the button of a popup without pages.
  virtual void OnLastPageButton() = 0;
  virtual void OnSlideShown(int /*index*/) {}

  // Sets the count and the page to start on (clamped), and puts the strip there at once.
  void StartPages(int count, float pageWidth, int firstPage);
  void MoveContentToSlideIndex(int index, bool animated);
  void MoveToNextSlide();
  void MoveToPreviousSlide();
  void ReturnToCurrentSlide() { MoveContentToSlideIndex(_currentSlideIndex, true); }
  void SoundClick() const;
  // Sets the title's text in its font, ahead of the first frame, and measures it.
  float StartTitle() const;

  Ref<LocalizedTextField> _titleLocalized;
  Ref<Text> _titleText;
  Ref<Button> _button;
  Ref<LiveOpsMultiTextButtonTwoStates> _buttonText;  // Next on every page but the last, Done there.
  Ref<RectTransform> _slidesContentLayoutRectTransform;
  Ref<DragListener> _dragListener;
  Ref<LiveOpsPaginator> _paginator;

 private:
  void OnActiveButtonPressed();
  void OnPaginatorClick(bool isForwardMove);
  void OnDragStarted();
  void OnDragEnded();

  int _slidesCount = 0;
  int _currentSlideIndex = 0;
  float _pageWidth = 0;
  bool _isAborted = false;  // A drag cut a running slide short.
  Tween _scrollAnimation;
  float _dragStartX = 0;
};

}  // namespace plumbay
