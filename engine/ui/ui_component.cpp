#include "engine/ui/ui_component.h"

#include "engine/ui/layout/layout.h"

namespace plumbay {

void UiComponent::Describe(TypeBuilder<UiComponent>& type) { type.Base<Behaviour>(); }

RectTransform& UiComponent::Rectangle() const {
  if (!_rectangle) _rectangle = &RectOf(Owner());
  return *_rectangle;
}

void UiComponent::SetLayoutSwitched() const {
  if (const Ref<RectTransform> rect = GetComponent<RectTransform>()) Layout::MarkSwitched(*this, *rect);
}

void UiComponent::SetLayoutDirty() const {
  // While the object is being destroyed, its rectangle may have gone first.
  if (const Ref<RectTransform> rect = GetComponent<RectTransform>()) Layout::MarkDirty(*rect);
}

}  // namespace plumbay
