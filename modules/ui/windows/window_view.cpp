/*
 * Implements the template side of a window: its visibility, its safe area and the raycaster that
 * lets it receive touches. Show and Hide either act directly or hand the visible change to an
 * animation component found by Init. Until Init has run there are no animations, so both act
 * directly.
 */
#include "modules/ui/windows/window_view.h"

#include "engine/ui/canvas/canvas_group.h"
#include "modules/ui/screen/safe_area.h"

namespace plumbay {

void WindowRoot::Describe(TypeBuilder<WindowRoot>& type) {
  type.Base<UiComponent>()
      .Field("isStatusBar", &WindowRoot::_isStatusBar)
      .Field("statusBarStyle", &WindowRoot::_statusBarStyle)
      .Field("isOneOff", &WindowRoot::_isOneOff)
      .Field("multiTouch", &WindowRoot::_multiTouch)
      .OptionalField("safeArea", &WindowRoot::_safeArea);
}

void WindowRoot::ApplySafeArea() const {
  // Show comes here each time, but the safe area is applied only if it has not been yet.
  if (_safeArea && !_safeArea->IsApplied()) _safeArea->Apply();
}

void WindowRoot::RotateSafeArea(MirelScreenOrientation orientation) const {
  if (_safeArea) _safeArea->OnRotate(orientation);
}

void WindowRoot::SetRaycasterEnabled(bool enabled) const {
  if (const auto raycaster = GetComponent<GraphicRaycaster>()) raycaster->SetEnabled(enabled);
}

void AbstractWindowView::Describe(TypeBuilder<AbstractWindowView>& type) {
  type.Base<WindowRoot>().Field("orientation", &AbstractWindowView::_orientation);
}

void AbstractWindowView::Init() {
  ShowAnimation = GetComponent<IShowAnimation>();
  HideAnimation = GetComponent<IHideAnimation>();
}

void AbstractWindowView::Show(bool playAnimation, Action onComplete) {
  ApplySafeArea();
  if (!playAnimation || !ShowAnimation) return ShowLogic(std::move(onComplete));
  // The animation decides when ShowLogic runs. ShowLogic gets an empty step, since the real
  // completion belongs to the animation and would otherwise run twice.
  ShowAnimation->PlayShow(Guarded(this, [this] { ShowLogic([] {}); }), std::move(onComplete));
}

void AbstractWindowView::Hide(bool playAnimation, Action onComplete) {
  if (!playAnimation || !HideAnimation) return HideLogic(std::move(onComplete));
  HideAnimation->PlayHide(Guarded(this, [this] { HideLogic([] {}); }), std::move(onComplete));
}

void AbstractWindowView::ShowLogic(Action onComplete) {
  SetVisible(true);
  // The view shown last lies in front of its siblings, so the order of Show calls decides which
  // window covers which.
  Owner().SetAsLastSibling();
  onComplete();
}

void AbstractWindowView::HideLogic(Action onComplete) {
  SetVisible(false);
  onComplete();
}

void AbstractWindowView::SetVisible(bool visible) {
  const auto group = GetComponent<CanvasGroup>();
  if (!group) return Owner().SetActive(visible);
  group->SetAlpha(visible ? 1 : 0);
  group->SetInteractable(visible);
  // Alpha alone would leave an invisible window that still catches touches meant for the one
  // behind it.
  group->SetBlocksRaycasts(visible);
}

void AbstractWindowView::Subscribe() { SetRaycasterEnabled(true); }

void AbstractWindowView::Unsubscribe() {
  SetRaycasterEnabled(false);
  OnUnsubscribe();
}

void AbstractWindowView::OnOrientationChanged(MirelScreenOrientation orientation) {
  RotateSafeArea(orientation);
}

void AbstractWindowView::Unload() {
  // The hook runs before the object is destroyed, so an override can still use the view.
  OnUnload();
  Owner().Destroy();
}

void AbstractWindowView::OnDestroyed() {
  if (_finalizeCallback) _finalizeCallback();
}

}  // namespace plumbay
