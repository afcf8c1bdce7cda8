/*
 * Divides pixel heights by the canvas's scale, so that they come out at the stated number of
 * screen pixels. Both components do this in OnStart through one helper, one for a layout element's
 * heights and the other for its own rectangle.
 */
#include "modules/ui_elements/layout/resolution_depended.h"

#include "engine/ui/canvas/canvas.h"
#include "modules/core/screen/screen_utils.h"

namespace plumbay {

namespace {

// A height that is unset stays so.
float InCanvasUnits(const Component& component, float pixels) {
  const Ref<CanvasScaler> scaler = component.GetComponentInParent<CanvasScaler>();
  // Negative means unset. At a scale of 2, a height of 2 pixels becomes 1 unit, while -1 stays -1.
  if (!scaler || pixels < 0) return pixels;
  return pixels / ScreenUtils::GetScaleForExpandMode(scaler->ReferenceResolution());
}

}  // namespace

void UiElementsResolutionDependedLayoutElement::Describe(
    TypeBuilder<UiElementsResolutionDependedLayoutElement>& type) {
  type.Base<UiComponent>().OptionalField("layoutElement",
                                         &UiElementsResolutionDependedLayoutElement::_layoutElement);
}

void UiElementsResolutionDependedLayoutElement::OnStart() {
  if (!_layoutElement) _layoutElement = GetComponent<LayoutElement>();
  // The result overwrites its own input, so a second run would divide the height again.
  _layoutElement->SetMinHeight(InCanvasUnits(*this, _layoutElement->MinHeight()));
  _layoutElement->SetPreferredHeight(InCanvasUnits(*this, _layoutElement->PreferredHeight()));
}

void UiElementsResolutionDependedObject::OnStart() {
  Rectangle().SetHeight(InCanvasUnits(*this, Rectangle().Height()));
}

}  // namespace plumbay
