/*
 * Applies a group's fade and switches to what lies inside it. A changed alpha or flattening only
 * marks the scene as changed, since drawing reads both afresh; a change of interactability is
 * pushed to the buttons inside, which then ask AllowInteraction.
 */
#include "engine/ui/canvas/canvas_group.h"

#include "engine/ui/controls/button.h"

namespace plumbay {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  type.Base<CanvasMember>()
      .Field("alpha", &CanvasGroup::_alpha)
      .Field("interactable", &CanvasGroup::_isInteractable)
      .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
      .Field("flatten", &CanvasGroup::_isFlattened);
}

// The search goes up through the parents, so an inner group that allows interaction cannot lift an
// outer one's ban.
bool CanvasGroup::AllowInteraction(const SceneObject& object) {
  return !object.FindFirstInParents<CanvasGroup>(
      [](const CanvasGroup& group) { return group.IsEnabled() && !group._isInteractable; });
}

void CanvasGroup::SetAlpha(float alpha) {
  _alpha = Clamp01(alpha);
  Scene::MarkChanged();
}

ValueTween<float> CanvasGroup::FadeTo(float alpha, float seconds) {
  return Tweens::Property(*this, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

void CanvasGroup::SetFlattened(bool flattened) {
  _isFlattened = flattened;
  Scene::MarkChanged();
}

void CanvasGroup::SetInteractable(bool interactable) {
  if (std::exchange(_isInteractable, interactable) != interactable) RefreshButtons();
}

void CanvasGroup::OnEnabled() {
  CanvasMember::OnEnabled();
  if (!_isInteractable) RefreshButtons();
}

void CanvasGroup::OnDisabled() {
  CanvasMember::OnDisabled();
  // AllowInteraction counts a group for as long as IsEnabled is true; before that turns false, the
  // buttons would only get the same answer again.
  if (!_isInteractable && !IsEnabled()) RefreshButtons();
}

// At once, so that a window which is shown by its group does not flash its buttons' disabled colours.
void CanvasGroup::RefreshButtons() const {
  for (const Ref<Button>& button : GetComponentsInChildren<Button>()) button->Refresh();
}

}  // namespace plumbay
