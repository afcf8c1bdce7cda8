/*
 * Copies settings from an asset onto the layout object they are meant for, and names the keys that
 * stand for the fields of each settings struct. Each Apply asks Value once for the variant that
 * fits the device now, then writes its fields out one setter after another. Nothing is remembered
 * between calls, so a turn of the device shows only after Apply runs again.
 */
#include "modules/ui_elements/device_specific/device_specific_value.h"

namespace plumbay {

// Two keys are shorter than their members: align fills ChildAlignment and count fills
// ConstraintCount.
void GridSettings::Describe(TypeBuilder<GridSettings>& type) {
  type.Field("padding", &GridSettings::Padding)
      .Field("cellSize", &GridSettings::CellSize)
      .Field("spacing", &GridSettings::Spacing)
      .Field("startCorner", &GridSettings::StartCorner)
      .Field("startAxis", &GridSettings::StartAxis)
      .Field("align", &GridSettings::ChildAlignment)
      .Field("constraint", &GridSettings::Constraint)
      .Field("count", &GridSettings::ConstraintCount);
}

void DeviceSpecificGridLayoutSettings::Apply(GridLayoutGroup& grid) const {
  // Held by reference for the whole method, so all the setters draw on one variant; a Value call
  // per setter would repeat the choice each time.
  const GridSettings& value = Value();
  grid.SetPadding(value.Padding);
  grid.SetSpacing(value.Spacing);
  grid.SetCellSize(value.CellSize);
  grid.SetStartCorner(value.StartCorner);
  grid.SetChildAlignment(value.ChildAlignment);
  grid.SetStartAxis(value.StartAxis);
  grid.SetConstraint(value.Constraint, value.ConstraintCount);
}

void LayoutElementSettings::Describe(TypeBuilder<LayoutElementSettings>& type) {
  type.Field("minWidth", &LayoutElementSettings::MinWidth)
      .Field("preferredWidth", &LayoutElementSettings::PreferredWidth)
      .Field("flexibleWidth", &LayoutElementSettings::FlexibleWidth)
      .Field("minHeight", &LayoutElementSettings::MinHeight)
      .Field("preferredHeight", &LayoutElementSettings::PreferredHeight)
      .Field("flexibleHeight", &LayoutElementSettings::FlexibleHeight)
      .Field("priority", &LayoutElementSettings::LayoutPriority);
}

// Sizes still at LayoutSizes::Unset are passed on too, so they replace what the element had rather
// than leaving it alone.
void DeviceSpecificLayoutElementSettings::Apply(LayoutElement& element) const {
  const LayoutElementSettings& value = Value();
  element.SetMinWidth(value.MinWidth);
  element.SetPreferredWidth(value.PreferredWidth);
  element.SetFlexibleWidth(value.FlexibleWidth);
  element.SetMinHeight(value.MinHeight);
  element.SetPreferredHeight(value.PreferredHeight);
  element.SetFlexibleHeight(value.FlexibleHeight);
  element.SetLayoutPriority(value.LayoutPriority);
}

void LayoutGroupSettings::Describe(TypeBuilder<LayoutGroupSettings>& type) {
  type.Field("spacing", &LayoutGroupSettings::Spacing)
      .Field("padding", &LayoutGroupSettings::Padding)
      .Field("controlWidth", &LayoutGroupSettings::ChildControlWidth)
      .Field("controlHeight", &LayoutGroupSettings::ChildControlHeight)
      .Field("expandWidth", &LayoutGroupSettings::ChildForceExpandWidth)
      .Field("expandHeight", &LayoutGroupSettings::ChildForceExpandHeight);
}

void DeviceSpecificLayoutGroupSettings::Apply(LinearLayoutGroup& group) const {
  const LayoutGroupSettings& value = Value();
  group.SetSpacing(value.Spacing);
  group.SetPadding(value.Padding);
  // Width flags belong to AxisX and height flags to AxisY; swapped, they would control or expand
  // the children along the wrong direction.
  group.SetControlsChildSize(AxisX, value.ChildControlWidth);
  group.SetControlsChildSize(AxisY, value.ChildControlHeight);
  group.SetExpandsChildren(AxisX, value.ChildForceExpandWidth);
  group.SetExpandsChildren(AxisY, value.ChildForceExpandHeight);
}

void RectTransformSettings::Describe(TypeBuilder<RectTransformSettings>& type) {
  type.Field("anchor", &RectTransformSettings::Anchor)
      .Field("pivot", &RectTransformSettings::Pivot)
      .Field("size", &RectTransformSettings::SizeDelta)
      .Field("position", &RectTransformSettings::AnchoredPosition);
}

// Overwrites the whole placement, so a size or position that other code has set is lost whenever
// this runs again.
void DeviceSpecificRectTransform::Apply(RectTransform& rect) const {
  const RectTransformSettings& value = Value();
  rect.SetAnchors(value.Anchor);
  rect.SetPivot(value.Pivot);
  rect.SetSizeDelta(value.SizeDelta);
  rect.SetAnchoredPosition(value.AnchoredPosition);
}

}  // namespace plumbay
