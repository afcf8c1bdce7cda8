// The horizontal pager of a postcard event's cards. Any drag, however short, snaps to the neighbouring card
// in its direction (or back to the same one at either end), and every move it makes with notice tells the
// screen which card now shows. Cards that do not show are faded.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace plumbay {

class DragListener;
class LiveOpsController;
class LiveOpsEvent;
class LiveOpsStageBasedEvent;
class PostcardLevelView;
class PostcardStageView;
class RectTransform;
class ScrollView;

class PostcardsViewer : public Behaviour {
 public:
  static constexpr float SlideSeconds = 0.33F;

  static void Describe(TypeBuilder<PostcardsViewer>& type);

  // Rebuilds the cards; the cell to select first, or none.
  Ref<PostcardLevelView> Show(int count, const Ref<LiveOpsController>& controller,
                              const LiveOpsStageBasedEvent& postcards, const LiveOpsEvent& gameEvent,
                              const std::function<void(PostcardLevelView&)>& onLevelClick,
                              const Action& onMissClick, float cardSize);
  void MoveContentToSlideIndex(int targetSlideIndex, bool withAnimation, float duration, bool withNotify,
                               bool clamped);
  void MoveToPreviousSlide();
  void MoveToNextSlide();
  void ConfigureLayout();
  void Subscribe();
  void Unsubscribe();
  void Open(Action soundClick) { _soundClick = std::move(soundClick); }
  void SetPlayableCardIndex(int index) { _playableCardIndex = index; }
  // Stops a snap where it is.
  void Hide() { _scrollAnimation.Kill(); }
  void OnOrientationChanged(float cardSize);

  int PlayableCardIndex() const { return _playableCardIndex; }
  int SelectedSlideIndex() const { return _selectedSlideIndex; }
  int Count() const { return _count; }
  float CardSize() const { return _cardSize; }
  const std::vector<Ref<PostcardStageView>>& StageViews() const { return _stageViews; }
  const std::vector<Ref<RectTransform>>& Slides() const { return _slides; }
  const Ref<RectTransform>& Content() const { return _contentParent; }
  bool IsSnapping() const { return _scrollAnimation.IsActive(); }

  // The card now shown, and whether it got there by a slide.
  Event<int /*selectedIndex*/, bool /*isAnimated*/> OnMove;

 protected:
  void OnDestroyed() override { _scrollAnimation.Kill(); }

 private:
  Ref<PostcardLevelView> CreateCards(const Ref<LiveOpsController>& controller,
                                     const LiveOpsStageBasedEvent& postcards, const LiveOpsEvent& gameEvent,
                                     const std::function<void(PostcardLevelView&)>& onLevelClick,
                                     const Action& onMissClick);
  void OnDragStarted();
  void OnDragEnded();
  void PlayClick() const;

  Ref<PostcardStageView> _postcardStageViewTemplate;
  Ref<RectTransform> _contentParent;
  Ref<ScrollView> _scrollRect;
  Ref<DragListener> dragListener;
  bool _alphaForSlides = true;
  bool _alphaForSlidesCounters = false;
  float _cardSpace = 10;  // Canvas units between two cards.

  Action _soundClick;
  bool _dragStarted = false;
  int _count = 0;
  float _cardSize = 0;
  int _playableCardIndex = 0;
  int _selectedSlideIndex = 0;
  Vector2 _contentStartPosition{0};
  std::vector<Ref<RectTransform>> _slides;
  std::vector<Ref<PostcardStageView>> _stageViews;
  Tween _scrollAnimation;
  std::vector<Connection> _drags;
};

}  // namespace plumbay
