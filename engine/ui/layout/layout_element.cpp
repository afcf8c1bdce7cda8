/*
 * Answers the layout's questions with the numbers stored on the component, one axis at a time,
 * without looking at the object's content.
 */
#include "engine/ui/layout/layout_element.h"

namespace plumbay {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
  type.Base<UiComponent>()
      .Field("minWidth", &LayoutElement::_minWidth)
      .Field("minHeight", &LayoutElement::_minHeight)
      .Field("preferredWidth", &LayoutElement::_preferredWidth)
      .Field("preferredHeight", &LayoutElement::_preferredHeight)
      .Field("flexibleWidth", &LayoutElement::_flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::_flexibleHeight)
      .Field("priority", &LayoutElement::_priority)
      .Field("ignoreLayout", &LayoutElement::_ignoresLayout);
}

LayoutSizes LayoutElement::Measure(Axis axis) {
  // Unset values are passed on as they are: Layout::Measure skips negative ones, so another
  // element on the object can answer that question instead.
  if (axis == AxisX) return {_minWidth, _preferredWidth, _flexibleWidth};
  return {_minHeight, _preferredHeight, _flexibleHeight};
}

}  // namespace plumbay
