/*
 * Turns a strip of equal-width pages under a title and one button. The button, the paginator, the
 * back key and the end of a drag lead to the next or previous page through
 * MoveContentToSlideIndex, which sets the current index, the paginator, the button's text and the
 * strip's position together. StartPages has to run first, because it supplies the page count and
 * width that the other steps work with. Input is connected in OnSubscribe and released in
 * OnUnsubscribe.
 */
#include "modules/liveops/ui/popups/paged_popup_base.h"

#include <algorithm>

#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "modules/liveops/controller/live_ops_notifier.h"
#include "modules/liveops/ui/components/live_ops_pages.h"
#include "modules/liveops/ui/components/live_ops_text_buttons.h"
#include "modules/localization/components/localized_text_field.h"
#include "modules/ui/windows/windows_manager_interface.h"
#include "modules/ui_elements/paged_popup/drag_listener.h"

namespace plumbay {

void LiveOpsPagedPopupBase::Describe(TypeBuilder<LiveOpsPagedPopupBase>& type) {
  using Self = LiveOpsPagedPopupBase;
  type.Base<AbstractWindowViewController>()
      .Field("titleLocalized", &Self::_titleLocalized)
      .Field("titleText", &Self::_titleText)
      .Field("button", &Self::_button)
      .Field("buttonText", &Self::_buttonText)
      .Field("slidesContentLayoutRectTransform", &Self::_slidesContentLayoutRectTransform)
      .Field("dragListener", &Self::_dragListener)
      .Field("paginator", &Self::_paginator);
}

void LiveOpsPagedPopupBase::OnSubscribe() {
  _button->Clicked.Add(this, &LiveOpsPagedPopupBase::OnActiveButtonPressed);
  _dragListener->DragStarted.Add(this, &LiveOpsPagedPopupBase::OnDragStarted);
  _dragListener->DragEnded.Add(this, &LiveOpsPagedPopupBase::OnDragEnded);
  _paginator->OnPaginatorClick.Add(this, &LiveOpsPagedPopupBase::OnPaginatorClick);
  _manager->SetOnEscape(Guarded(this, [this] { MoveToPreviousSlide(); }));
}

void LiveOpsPagedPopupBase::OnUnsubscribe() {
  _button->Clicked.Remove(this, &LiveOpsPagedPopupBase::OnActiveButtonPressed);
  _dragListener->DragStarted.Remove(this, &LiveOpsPagedPopupBase::OnDragStarted);
  _dragListener->DragEnded.Remove(this, &LiveOpsPagedPopupBase::OnDragEnded);
  _paginator->OnPaginatorClick.Remove(this, &LiveOpsPagedPopupBase::OnPaginatorClick);
  _manager->SetOnEscape(nullptr);
}

void LiveOpsPagedPopupBase::AfterHide() {
  // The member is emptied before the kill, so the tween's OnKill callback, which also assigns to
  // the member, never touches the handle being killed.
  const Tween running = std::exchange(_scrollAnimation, {});
  running.Kill(Finish::Complete);
  AbstractWindowViewController::AfterHide();
}

void LiveOpsPagedPopupBase::StartPages(int count, float pageWidth, int firstPage) {
  _slidesCount = std::max(count, 0);
  _pageWidth = pageWidth;
  _isAborted = false;
  _paginator->Configure(_slidesCount);
  // With 3 pages a firstPage of 7 becomes 2. With none, the inner max keeps the upper bound at 0,
  // since std::clamp needs a bound that is not below the lower one.
  MoveContentToSlideIndex(std::clamp(firstPage, 0, std::max(_slidesCount - 1, 0)), false);
}

void LiveOpsPagedPopupBase::MoveContentToSlideIndex(int index, bool animated) {
  _currentSlideIndex = index;
  _paginator->Select(index);
  _buttonText->SetState(index + 1 >= _slidesCount ? LiveOpsMultiTextButtonTwoStates::State::Done
                                                  : LiveOpsMultiTextButtonTwoStates::State::Next);
  // The strip moves left as the index grows: page 2 at a width of 327 puts it at x = -654.
  const Vector2 target(-static_cast<float>(index) * _pageWidth, 0);
  // The old tween must go before the new one is stored, or its OnKill callback could later empty
  // the new handle.
  _scrollAnimation.Kill();
  if (animated) {
    _scrollAnimation = _slidesContentLayoutRectTransform->AnchoredMoveTo(target, SlideSeconds)
                           .SetEase(Ease::OutQuad)
                           .SetUnscaled()
                           .OnKill(Guarded(this, [this] { _scrollAnimation = {}; }));
  } else {
    _slidesContentLayoutRectTransform->SetAnchoredPosition(target);
  }
  // Runs at once even when animated, so the strip may still be moving, and runs again for the same
  // index after ReturnToCurrentSlide.
  OnSlideShown(index);
}

void LiveOpsPagedPopupBase::MoveToNextSlide() {
  if (_currentSlideIndex + 1 < _slidesCount) {
    SoundClick();
    MoveContentToSlideIndex(_currentSlideIndex + 1, true);
  } else if (_isAborted) {
    // There is no further page to move to, but the interrupted slide left the strip between pages,
    // so it has to be brought back.
    ReturnToCurrentSlide();
  }
}

void LiveOpsPagedPopupBase::MoveToPreviousSlide() {
  if (_currentSlideIndex > 0) {
    SoundClick();
    MoveContentToSlideIndex(_currentSlideIndex - 1, true);
  } else if (_isAborted) {
    ReturnToCurrentSlide();
  }
}

float LiveOpsPagedPopupBase::StartTitle() const {
  if (_titleLocalized) {
    _titleLocalized->Start();
    _titleLocalized->UpdateTextValue();
  }
  // Measured after the text update, since the height depends on the text. A popup without a title
  // text gets 0.
  return _titleText ? _titleText->PreferredHeight() : 0;
}

void LiveOpsPagedPopupBase::SoundClick() const {
  LiveOpsSubControllerSounds::PlaySound(SoundPlacement::ButtonClick);
}

// Without pages the button acts as on the last page, so such a popup can still be closed.
void LiveOpsPagedPopupBase::OnActiveButtonPressed() {
  if (_currentSlideIndex + 1 < _slidesCount) {
    MoveToNextSlide();
    return;
  }
  OnLastPageButton();
}

void LiveOpsPagedPopupBase::OnPaginatorClick(bool isForwardMove) {
  if (isForwardMove) {
    MoveToNextSlide();
  } else {
    MoveToPreviousSlide();
  }
}

void LiveOpsPagedPopupBase::OnDragStarted() {
  // Read before the kill, after which the tween would no longer count as playing.
  _isAborted = _scrollAnimation.IsPlaying();
  _scrollAnimation.Kill();
  _dragStartX = _slidesContentLayoutRectTransform->AnchoredPosition().x;
}

void LiveOpsPagedPopupBase::OnDragEnded() {
  // Only the direction counts, not the distance: from -327 to -300 gives 27, a drag to the right,
  // and so the previous page.
  const float dx = _slidesContentLayoutRectTransform->AnchoredPosition().x - _dragStartX;
  if (dx > 0) {
    MoveToPreviousSlide();
  } else if (dx < 0) {
    MoveToNextSlide();
  } else if (_isAborted) {
    ReturnToCurrentSlide();
  }
  _dragStartX = 0;
}

}  // namespace plumbay
