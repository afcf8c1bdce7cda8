/*
 * Keeps a strip of pages in step with the settings and moves it one page at a time. A swipe, the
 * button and the back key all end in MoveBy, which checks the range and passes valid moves to
 * MoveContentToSlideIndex. That updates the index, dots and button text at once and leaves the
 * strip to catch up by animation. The index is therefore the page being moved to, not necessarily
 * the one in view.
 */
#include "modules/ui_elements/paged_popup/slided_pop_up.h"

#include <algorithm>

#include "modules/ui/windows/windows_manager_interface.h"
#include "modules/ui_elements/layout/instance_pool.h"

namespace plumbay {
namespace {

constexpr float SnapSeconds = 0.33f;

}  // namespace

void SlidedPages::TutorialPage::Describe(TypeBuilder<TutorialPage>& type) {
  type.Field("id", &TutorialPage::Id).Field("page", &TutorialPage::Page);
}

void SlidedPages::Describe(TypeBuilder<SlidedPages>& type) {
  type.Base<Asset>().Field("pages", &SlidedPages::Pages);
}

void SlidedPopUp::Describe(TypeBuilder<SlidedPopUp>& type) {
  type.Base<AbstractWindowViewController>()
      .Field("activeButton", &SlidedPopUp::_activeButton)
      .Field("activeButtonNextText", &SlidedPopUp::_activeButtonNextText)
      .Field("activeButtonOkText", &SlidedPopUp::_activeButtonOkText)
      .Field("strip", &SlidedPopUp::_strip)
      .Field("dragListener", &SlidedPopUp::_dragListener)
      .Field("pageActiveDot", &SlidedPopUp::_pageActiveDot)
      .Field("notActiveDots", &SlidedPopUp::_notActiveDots);
}

void SlidedPopUp::ClosePopUp() { _manager->Back(); }

void SlidedPopUp::OnSubscribe() {
  _activeButton->Clicked.Add(this, &SlidedPopUp::OnActiveButtonPressed);
  _dragListener->DragStarted.Add(this, &SlidedPopUp::OnDragStarted);
  _dragListener->DragEnded.Add(this, &SlidedPopUp::OnDragEnded);
  // The back key turns a page back, and never closes the popup.
  _manager->SetOnEscape(Guarded(this, [this] { MoveBy(-1); }));
}

void SlidedPopUp::OnUnsubscribe() {
  _activeButton->Clicked.Remove(this, &SlidedPopUp::OnActiveButtonPressed);
  _dragListener->DragStarted.Remove(this, &SlidedPopUp::OnDragStarted);
  _dragListener->DragEnded.Remove(this, &SlidedPopUp::OnDragEnded);
}

void SlidedPopUp::ShowLogic(Action onComplete) {
  UpdatePages();
  SceneObject& dots = *_pageActiveDot->Parent();
  dots.SetActive(SlideCount() > 1);
  // The active dot stands for one page, so 4 pages ask for 3 others. The list needs at least one
  // dot, since at(0) throws on an empty one.
  ActivateFirst(_notActiveDots, SlideCount() - 1, _notActiveDots.at(0), dots);
  // Stopped before the strip is reset, or a leftover snap would carry it away from the first page.
  _scrollAnimation.Kill();
  _isAborted = false;
  _currentSlideIndex = 0;
  ShowCurrentIndex();
  _strip->SetAnchoredPosition(Vector2(0));
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void SlidedPopUp::UpdatePages() {
  const SlidedPages* pages = ListedPages();
  if (pages == nullptr) return;
  const std::vector<SlidedPages::TutorialPage>& listed = pages->Pages;
  for (const auto& [id, page] : listed) {
    // New pages go to the end whatever their place in the settings: with 1 and 2 made and 3, 2
    // listed, the result is 2, 3. An id listed twice makes one page.
    if (std::ranges::count(_slides, id, &Slide::Id) == 0)
      _slides.push_back({id, Instantiate(page, &_strip->Owner())});
  }
  std::erase_if(_slides, [&](const Slide& slide) {
    const bool isDropped = std::ranges::count(listed, slide.Id, &SlidedPages::TutorialPage::Id) == 0;
    if (isDropped) slide.Page->Owner().Destroy();
    return isDropped;
  });
}

void SlidedPopUp::ShowCurrentIndex() const {
  const bool isLast = _currentSlideIndex + 1 >= SlideCount();
  // Moving the active dot among its siblings marks the page: at index 1 it has one dot before it.
  _pageActiveDot->SetSiblingIndex(_currentSlideIndex);
  _activeButtonNextText->SetActive(!isLast);
  _activeButtonOkText->SetActive(isLast);
}

Vector2 SlidedPopUp::CurrentSlidePosition() const {
  Vector2 position(0);
  // Shifts the strip left by the widths of the pages before: two pages of 300 give x -600 for
  // index 2. Gaps between pages are not counted.
  for (int i = 0; i < _currentSlideIndex; ++i) position.x -= _slides.at(i).Page->SizeDelta().x;
  return position;
}

void SlidedPopUp::MoveContentToSlideIndex(int target) {
  const int from = std::exchange(_currentSlideIndex, target);
  ShowCurrentIndex();
  // Reported as the move starts, not on arrival: going from index 0 to 1 sends 2 and 1. A snap
  // taken up again sends the same number twice.
  SendOnBoardingStep(target + 1, from + 1);
  _scrollAnimation.Kill();
  _scrollAnimation = _strip->AnchoredMoveTo(CurrentSlidePosition(), SnapSeconds).SetUnscaled();
}

void SlidedPopUp::Snap(int target) {
  // Set beforehand so that both reported pages are the target. The target is not checked here and
  // must be the index of an existing page.
  _currentSlideIndex = target;
  MoveContentToSlideIndex(target);
  _scrollAnimation.Complete();
}

// Where there is no page to go to, an interrupted snap is taken up again.
void SlidedPopUp::MoveBy(int step) {
  const int target = _currentSlideIndex + step;
  if (step != 0 && target >= 0 && target < SlideCount()) {
    RequestButtonSound();
    MoveContentToSlideIndex(target);
  } else if (_isAborted) {
    MoveContentToSlideIndex(_currentSlideIndex);
  }
}

void SlidedPopUp::OnActiveButtonPressed() {
  // On the last page there is nothing to move to, so the sound is requested here instead of in
  // MoveBy.
  if (_currentSlideIndex + 1 < SlideCount()) return MoveBy(1);
  RequestButtonSound();
  ClosePopUp();
}

void SlidedPopUp::OnDragStarted() {
  // Asked before Kill, after which the snap would no longer count as playing.
  _isAborted = _scrollAnimation.IsPlaying();
  _scrollAnimation.Kill();
  _dragStartX = _strip->AnchoredPosition().x;
}

// The least movement counts as a swipe.
void SlidedPopUp::OnDragEnded() {
  // Dragging left from -300 to -340 gives 40, sign 1, the next page; dragging right gives -1. No
  // net movement gives 0, which only resumes an interrupted snap.
  MoveBy(static_cast<int>(glm::sign(_dragStartX - _strip->AnchoredPosition().x)));
}

}  // namespace plumbay
