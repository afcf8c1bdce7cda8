/*
 * Builds a row of square cards, one per stage, and moves the row sideways so that the selected
 * card sits in the viewport. Show creates and places the cards but leaves the selected index and
 * the scroll position alone, so a call to MoveContentToSlideIndex has to follow it. Drags, the
 * previous and next moves and a change of orientation also end in MoveContentToSlideIndex, which
 * keeps the selected index, the fading of the cards and the content position in step. Drags are
 * heard between Subscribe and Unsubscribe.
 */
#include "modules/liveops/ui/postcard/postcards_viewer.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "modules/liveops/event/stage_based_event.h"
#include "modules/liveops/ui/postcard/postcard_level_view.h"
#include "modules/liveops/ui/postcard/postcard_stage_view.h"
#include "modules/ui_elements/paged_popup/drag_listener.h"

namespace plumbay {

void PostcardsViewer::Describe(TypeBuilder<PostcardsViewer>& type) {
  using Self = PostcardsViewer;
  type.Base<Behaviour>()
      .Field("postcardStageViewTemplate", &Self::_postcardStageViewTemplate)
      .Field("contentParent", &Self::_contentParent)
      .Field("scrollRect", &Self::_scrollRect)
      .Field("dragListener", &Self::dragListener)
      .OptionalField("AlphaForSlides", &Self::_alphaForSlides)
      .OptionalField("AlphaForSlidesCounters", &Self::_alphaForSlidesCounters)
      .OptionalField("cardSpace", &Self::_cardSpace);
}

Ref<PostcardLevelView> PostcardsViewer::Show(int count, const Ref<LiveOpsController>& controller,
                                             const LiveOpsStageBasedEvent& postcards,
                                             const LiveOpsEvent& gameEvent,
                                             const std::function<void(PostcardLevelView&)>& onLevelClick,
                                             const Action& onMissClick, float cardSize) {
  for (const Ref<SceneObject>& child : _contentParent->Owner().Children()) child->DestroyNow();
  _slides.clear();
  _stageViews.clear();
  // The count and the card size are set before the cards are made, because CreateCards and
  // ConfigureLayout read them from the fields. A negative count becomes zero and gives an empty
  // row.
  _count = std::max(count, 0);
  _cardSize = cardSize;
  Ref<PostcardLevelView> selected = CreateCards(controller, postcards, gameEvent, onLevelClick, onMissClick);
  ConfigureLayout();
  return selected;
}

Ref<PostcardLevelView> PostcardsViewer::CreateCards(
    const Ref<LiveOpsController>& controller, const LiveOpsStageBasedEvent& postcards,
    const LiveOpsEvent& gameEvent, const std::function<void(PostcardLevelView&)>& onLevelClick,
    const Action& onMissClick) {
  Ref<PostcardLevelView> selected;
  for (int stage = 0; stage < _count; ++stage) {
    const Ref<PostcardStageView> card = Instantiate(_postcardStageViewTemplate, &_contentParent->Owner());
    card->Owner().SetActive(true);
    card->Owner().SetName(Format("Card{0}", stage + 1));
    // A stage without levels still gets its card, so the index of a card stays equal to its stage
    // number.
    const std::vector<LiveOpsLevel> levels = postcards.GetLevels(stage).value_or(std::vector<LiveOpsLevel>{});
    const Ref<PostcardLevelView> cell = card->Initialize(controller, levels, gameEvent, stage, onLevelClick,
                                                         onMissClick, static_cast<bool>(selected), _cardSize);
    // The first cell handed back wins. Later cards are told through the flag above that a cell has
    // already been chosen.
    if (!selected) selected = cell;
    _stageViews.push_back(card);
    _slides.push_back(card->GetComponent<RectTransform>());
  }
  return selected;
}

void PostcardsViewer::ConfigureLayout() {
  _scrollRect->Viewport().SetSizeDelta({_cardSize, 0});
  const auto count = static_cast<float>(_count);
  // There is a gap between cards but none after the last: three cards of 300 with a gap of 10 make
  // 920. With no cards the width is 0.
  const float width = _count >= 2 ? _cardSize * count + _cardSpace * (count - 1) : _cardSize * count;
  _contentParent->SetSizeDelta({width, 0});
  for (std::size_t i = 0; i < _slides.size(); ++i) {
    _slides[i]->SetSizeDelta({_cardSize, _cardSize});
    // Cards stand one card size plus one gap apart, so with 300 and 10 the third is at 620.
    // MoveContentToSlideIndex uses the same step and must change together with this one.
    _slides[i]->SetAnchoredPosition({(_cardSize + _cardSpace) * static_cast<float>(i), 0});
  }
  for (const Ref<PostcardStageView>& card : _stageViews) card->Resize(_cardSize);
  // The cards may come after this frame's layout pass, and must not show one frame unplaced.
  Layout::RebuildDirty();
}

void PostcardsViewer::MoveContentToSlideIndex(int targetSlideIndex, bool withAnimation, float duration,
                                              bool withNotify, bool clamped) {
  // Completing the running snap first lets its ending turn the scroll view on again before a new
  // move begins.
  _scrollAnimation.Kill(Finish::Complete);
  // The remainder keeps the sign of the target; no cards leave nothing to show.
  int index = 0;
  if (clamped) {
    // Clamping bounds the target from above: with five cards, 7 becomes 4. Without it the index
    // wraps, and 7 becomes 2.
    index = std::min(targetSlideIndex, _count - 1);
  } else if (_count != 0) {
    index = targetSlideIndex % _count;
  }
  _selectedSlideIndex = index;
  // A negative index, such as clamping gives when there are no cards, stops here: nothing is faded
  // or moved and no notice goes out.
  if (index >= _count || index < 0) return;
  for (int i = 0; i < static_cast<int>(_stageViews.size()); ++i) {
    const bool shown = i == index;
    if (_alphaForSlides) _stageViews[i]->SetUpAlpha(shown);
    if (_alphaForSlidesCounters) _stageViews[i]->SetupAlphaToCounter(shown, withAnimation);
    _stageViews[i]->SetupAnimation(shown);
  }
  // The content moves left to bring a later card into view: index 2 with cards of 300 and a gap of
  // 10 gives -620.
  const float target = -static_cast<float>(index) * (_cardSize + _cardSpace);
  if (withAnimation) {
    // The scroll view is off during the slide, so that it does not move the content against the
    // tween.
    _scrollRect->SetEnabled(false);
    _scrollAnimation = _contentParent->AnchoredMoveXTo(target, duration)
                           .SetEase(Ease::OutQuad)
                           .SetUnscaled()
                           .OnComplete([this] {
                             _scrollAnimation = {};
                             _scrollRect->SetEnabled(true);
                           });
  } else {
    _contentParent->SetAnchoredPosition({target, 0});
  }
  // Sent after the index and the fades are set, but at the start of a slide, not at its end.
  if (withNotify) OnMove(index, withAnimation);
}

void PostcardsViewer::MoveToPreviousSlide() {
  // On the first card the target is that same card, which slides the content back after a drag
  // past the end.
  const int target = _selectedSlideIndex - 1 >= 0 ? _selectedSlideIndex - 1 : _selectedSlideIndex;
  MoveContentToSlideIndex(target, true, SlideSeconds, true, false);
}

void PostcardsViewer::MoveToNextSlide() {
  const int target = _selectedSlideIndex + 1 < _count ? _selectedSlideIndex + 1 : _selectedSlideIndex;
  MoveContentToSlideIndex(target, true, SlideSeconds, true, false);
}

void PostcardsViewer::Subscribe() {
  _scrollRect->SetEnabled(true);
  // Dropping the old connections first keeps a second Subscribe from handling a drag twice.
  _drags.clear();
  _drags.push_back(dragListener->DragStarted.Connect([this] { OnDragStarted(); }));
  _drags.push_back(dragListener->DragEnded.Connect([this] { OnDragEnded(); }));
}

void PostcardsViewer::Unsubscribe() {
  _scrollRect->SetEnabled(false);
  _drags.clear();
}

void PostcardsViewer::OnOrientationChanged(float cardSize) {
  _cardSize = cardSize;
  // A new card size changes the step between cards, so the content offset is worked out again
  // after the layout, without a slide.
  ConfigureLayout();
  MoveContentToSlideIndex(_selectedSlideIndex, false, 0, true, false);
}

void PostcardsViewer::OnDragStarted() {
  // A drag begun during a snap is ignored to its end, since OnDragEnded does nothing unless the
  // flag is set.
  if (_scrollAnimation.IsActive()) return;
  _contentStartPosition = _contentParent->AnchoredPosition();
  _dragStarted = true;
}

void PostcardsViewer::OnDragEnded() {
  if (!_dragStarted) return;
  _dragStarted = false;
  const float moved = _contentParent->AnchoredPosition().x - _contentStartPosition.x;
  _contentStartPosition = Vector2(0);
  // Content that moved right uncovers the previous card: from -310 to -290 is +20 and goes back
  // one. A drag that ends where it began moves nothing. At either end the card slides back without
  // a click.
  if (moved > 0) {
    if (_selectedSlideIndex > 0) PlayClick();
    MoveToPreviousSlide();
  } else if (moved < 0) {
    if (_selectedSlideIndex + 1 < _count) PlayClick();
    MoveToNextSlide();
  }
}

void PostcardsViewer::PlayClick() const {
  if (_soundClick) _soundClick();
}

}  // namespace plumbay
