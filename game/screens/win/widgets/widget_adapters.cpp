/*
 * Builds a widget inside its own container, shows and hides it, and animates its appearance.
 * Initialize must come before Show or GetAppearAnimation, as both use the widget directly. While
 * the widget is shown, a routine watches its content's height and raises WidgetSizeChanged. The
 * tournaments variant reuses the same slide but does its showing inside the delay that precedes
 * it.
 */
#include "game/screens/win/widgets/widget_adapters.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/layout/layout.h"
#include "modules/core/frame/routine_manager.h"
#include "modules/ui_elements/widgets/abstract_widget_controller.h"

namespace plumbay {
namespace {

constexpr float HeightAnimationDistance = 40;
constexpr float SizeChangeThreshold = 0.1f;
constexpr float ShortestTournamentsDelay = 0.3f;

}  // namespace

Ref<AbstractWidgetController> WinScreenWidgetAdapter::Initialize(const WidgetPositioningData& positioning) {
  if (_widget) return _widget;
  _container = Instantiate(positioning.ContainerTemplate, &positioning.Root->Owner());
  _widget = Instantiate(_widgetTemplate, &_container->Owner());
  _emptySpace = Instantiate(positioning.EmptySpaceTemplate, &_container->Owner());
  _widget->Initialize(_data);
  return _widget;
}

void WinScreenWidgetAdapter::UnInitialize() {
  if (!_container) return;
  _container->Owner().Destroy();
  // The widget and the spacer were instantiated under the destroyed container, so all three
  // references are dropped together and Initialize can build afresh.
  _container = _emptySpace = nullptr;
  _widget = nullptr;
}

void WinScreenWidgetAdapter::Subscribe() {
  if (_widget) _widget->Subscribe();
}

void WinScreenWidgetAdapter::Unsubscribe() {
  if (_widget) _widget->Unsubscribe();
}

void WinScreenWidgetAdapter::Show() {
  if (_shown) return;
  _widget->Show();
  _shown = true;
  _sizeCheckRoutine = RoutineManager::StartCor(CheckSize());
}

void WinScreenWidgetAdapter::Hide() {
  if (!_shown) return;
  // Stopped before the widget hides, so a height change caused by hiding is not reported.
  _sizeCheckRoutine.Stop();
  if (_widget) _widget->Hide();
  _shown = false;
}

void WinScreenWidgetAdapter::PrepareForShowAnimation() {
  Show();
  _widget->Group()->SetAlpha(1);
}

Sequence WinScreenWidgetAdapter::GetAppearAnimation(float delay, Action onCompleted) {
  CanvasGroup& group = *_widget->Group();
  // Earlier tweens of the group are brought to their end first, so none competes with the new
  // fade.
  Tweens::KillAllOf(group, Finish::Complete);
  const Sequence sequence = Tweens::NewSequence(_widget.Get()).BindTo(*this);
  AppendDelay(sequence, delay);

  // The widget rests where the layout puts it once the screen's other parts and the widget's own content
  // (which its show may change) have taken their room, so that place is read only when the slide begins.
  RectTransform& rect = RectOf(group);
  const auto liftAboveRest = Guarded(&rect, [&rect] {
    Layout::RebuildDirty();
    // With a resting y of -100, the widget jumps to -60 and the relative move of -40 brings it
    // back to exactly -100.
    rect.SetAnchoredY(rect.AnchoredPosition().y + HeightAnimationDistance);
  });
  return sequence.AppendCallback(liftAboveRest)
      .Append(rect.AnchoredMoveYTo(-HeightAnimationDistance, WidgetShowDuration)
                  .SetRelative()
                  .SetEase(Ease::OutExpo))
      .Join(group.FadeTo(1, WidgetShowDuration).SetEase(Ease::OutExpo).OnComplete(std::move(onCompleted)));
}

void WinScreenWidgetAdapter::AppendDelay(const Sequence& sequence, float delay) {
  if (delay > 0) sequence.AppendInterval(delay);
}

Routine WinScreenWidgetAdapter::CheckSize() {
  for (bool isFirstLook = true;; isFirstLook = false) {
    co_await EndOfFrame();
    if (!_widget || !_widget->ContentParent()) co_return;

    const float height = _widget->ContentParent()->Height();
    // The first measurement after the first show is only a baseline: 0 becomes 240 without an
    // event. On a later show 240 is still cached, so a first look at 260 does raise it.
    if (isFirstLook && _widgetHeightCached < SizeChangeThreshold) {
      _widgetHeightCached = height;
    } else if (std::abs(height - _widgetHeightCached) > SizeChangeThreshold) {
      // The cache moves only when an event is raised, so small steps add up: from 240, a height of
      // 240.06 is ignored but 240.12 is reported.
      _widgetHeightCached = height;
      WidgetSizeChanged();
    }
  }
}

void TournamentsWidgetAdapter::PrepareForShowAnimation() { Controller()->Group()->SetAlpha(0); }

void TournamentsWidgetAdapter::AppendDelay(const Sequence& sequence, float delay) {
  // A delay of 0.125 is raised to 0.3: the widget is shown at 0.15, hidden and shown again at
  // 0.225, and the slide begins at 0.3.
  delay = std::max(delay, ShortestTournamentsDelay);
  const auto showAgain = [this] {
    // Show returns at once while the widget counts as shown, so only a Hide before it makes the
    // second showing happen.
    Hide();
    Show();
  };
  sequence.AppendInterval(delay / 2)
      .AppendCallback(Guarded(this, [this] { Show(); }))
      .AppendInterval(delay / 4)
      .AppendCallback(Guarded(this, showAgain))
      .AppendInterval(delay / 4);
}

}  // namespace plumbay
