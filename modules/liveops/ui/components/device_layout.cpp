/*
 * Applies sizes and positions that differ by device kind and screen orientation, taken from lists
 * in which the first matching entry wins. The rectangle component reads the orientation on each
 * update and applies its entries again when it differs from the stored one. The layout-element
 * component is driven by its base class, which calls Apply on enabling and at each orientation
 * event until it is disabled. When no entry matches, nothing is written, so the values of an
 * earlier match stay. The top-inset component works out its height once, on start.
 */
#include "modules/liveops/ui/components/device_layout.h"

#include "engine/ui/layout/layout_element.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/liveops/integration/live_ops_context.h"
#include "modules/ui/windows/windows_manager_interface.h"

namespace plumbay {
namespace {

// True when no bit of bits falls outside flags. With flags 0b011, bits 0b001 leaves 0 and passes,
// while 0b101 leaves 0b100 and fails; bits of 0 pass for any flags.
bool Within(int flags, int bits) { return (bits & ~flags) == 0; }

}  // namespace

void LiveOpsDeviceDependedRectTransform::ControlPair::Describe(TypeBuilder<ControlPair>& type) {
  type.OptionalField("Control", &ControlPair::Control).OptionalField("Value", &ControlPair::Value);
}

void LiveOpsDeviceDependedRectTransform::RectTransformSettings::Describe(
    TypeBuilder<RectTransformSettings>& type) {
  using Self = RectTransformSettings;
  type.OptionalField("DeviceType", &Self::DeviceType)
      .OptionalField("ScreenOrientations", &Self::ScreenOrientations)
      .OptionalField("Width", &Self::Width)
      .OptionalField("Height", &Self::Height)
      .OptionalField("AnchoredX", &Self::AnchoredX)
      .OptionalField("AnchoredY", &Self::AnchoredY);
}

bool LiveOpsDeviceDependedRectTransform::RectTransformSettings::Covers(
    TypeOfMobileDevice device, MirelScreenOrientation orientation) const {
  return Within(static_cast<int>(DeviceType), static_cast<int>(device)) &&
         Within(static_cast<int>(ScreenOrientations), static_cast<int>(orientation));
}

void LiveOpsDeviceDependedRectTransform::RectTransformSettings::Apply(RectTransform& rect) const {
  if (Width.Control) rect.SetWidth(Width.Value);
  if (Height.Control) rect.SetHeight(Height.Value);
  // The present position is read first, so that an axis whose Control is off is written back
  // unchanged.
  Vector2 position = rect.AnchoredPosition();
  if (AnchoredX.Control) position.x = AnchoredX.Value;
  if (AnchoredY.Control) position.y = AnchoredY.Value;
  rect.SetAnchoredPosition(position);
}

void LiveOpsDeviceDependedRectTransform::Describe(TypeBuilder<LiveOpsDeviceDependedRectTransform>& type) {
  type.Base<UiComponent>().OptionalField("settings", &LiveOpsDeviceDependedRectTransform::_settings);
}

MirelScreenOrientation LiveOpsDeviceDependedRectTransform::GetOrientation() {
  return ScreenUtils::IsLandscape() ? MirelScreenOrientation::Landscape : MirelScreenOrientation::Portrait;
}

void LiveOpsDeviceDependedRectTransform::OnEnabled() {
  // Stored before ApplySettings, which matches entries against _orientation and does not ask the
  // screen again.
  _orientation = GetOrientation();
  ApplySettings();
}

void LiveOpsDeviceDependedRectTransform::OnUpdate() {
  const MirelScreenOrientation orientation = GetOrientation();
  if (orientation == _orientation) return;
  _orientation = orientation;
  ApplySettings();
}

void LiveOpsDeviceDependedRectTransform::ApplySettings() {
  const TypeOfMobileDevice device = ScreenUtils::DeviceType();
  // Order in the list matters: a broad entry placed before a narrower one hides it, because the
  // loop ends at the first that covers both device and orientation.
  for (const RectTransformSettings& entry : _settings) {
    if (!entry.Covers(device, _orientation)) continue;
    entry.Apply(Rectangle());
    return;
  }
}

void LiveOpsLayoutElementSetting::Describe(TypeBuilder<LiveOpsLayoutElementSetting>& type) {
  using Self = LiveOpsLayoutElementSetting;
  type.OptionalField("minWidth", &Self::minWidth)
      .OptionalField("minHeight", &Self::minHeight)
      .OptionalField("preferredWidth", &Self::preferredWidth)
      .OptionalField("preferredHeight", &Self::preferredHeight)
      .OptionalField("flexibleWidth", &Self::flexibleWidth)
      .OptionalField("flexibleHeight", &Self::flexibleHeight)
      .OptionalField("layoutPriority", &Self::layoutPriority);
}

void LiveOpsLayoutElementSetting::Apply(LayoutElement& element) const {
  element.SetMinWidth(minWidth);
  element.SetMinHeight(minHeight);
  element.SetPreferredWidth(preferredWidth);
  // The default of -1, and 0 as well, goes to the layout element but leaves the rectangle's own
  // width alone; 200 sets both.
  if (preferredWidth > 0) element.Rectangle().SetWidth(preferredWidth);
  element.SetPreferredHeight(preferredHeight);
  if (preferredHeight > 0) element.Rectangle().SetHeight(preferredHeight);
  element.SetFlexibleWidth(flexibleWidth);
  element.SetFlexibleHeight(flexibleHeight);
  element.SetLayoutPriority(layoutPriority);
}

void LiveOpsDeviceSettingDependedBase::Describe(TypeBuilder<LiveOpsDeviceSettingDependedBase>& type) {
  type.Base<UiComponent>().OptionalField("manager", &LiveOpsDeviceSettingDependedBase::_manager);
}

void LiveOpsDeviceSettingDependedBase::OnEnabled() {
  // A manager that is already set is kept. If the context gives none, the component stays idle and
  // asks again at the next enabling.
  if (!_manager) _manager = LiveOpsContext::GetInstance<IWindowsManager>();
  if (!_manager) return;
  _isSubscribed = true;
  _manager->OrientationChanged.Add(this, &LiveOpsDeviceSettingDependedBase::OnOrientationChanged);
  Apply(_manager->Orientation(), _manager->IsTablet());
}

void LiveOpsDeviceSettingDependedBase::OnDisabled() {
  // The flag pairs each Remove with an Add: a component enabled without a manager has no
  // subscription to undo.
  if (!_isSubscribed || !_manager) return;
  _isSubscribed = false;
  _manager->OrientationChanged.Remove(this, &LiveOpsDeviceSettingDependedBase::OnOrientationChanged);
}

void LiveOpsDeviceSettingDependedBase::OnOrientationChanged(MirelScreenOrientation orientation) {
  Apply(orientation, _manager && _manager->IsTablet());
}

void LiveOpsDeviceDependedLayoutElement::DeviceSetting::Describe(TypeBuilder<DeviceSetting>& type) {
  type.OptionalField("Orientation", &DeviceSetting::Orientation)
      .OptionalField("IsTablet", &DeviceSetting::IsTablet)
      .OptionalField("Setting", &DeviceSetting::Setting);
}

void LiveOpsDeviceDependedLayoutElement::Describe(TypeBuilder<LiveOpsDeviceDependedLayoutElement>& type) {
  using Self = LiveOpsDeviceDependedLayoutElement;
  type.Base<LiveOpsDeviceSettingDependedBase>()
      .OptionalField("layoutElement", &Self::_layoutElement)
      .OptionalField("settings", &Self::_settings);
}

void LiveOpsDeviceDependedLayoutElement::Apply(MirelScreenOrientation orientation, bool isTablet) {
  if (!_layoutElement) _layoutElement = GetComponent<LayoutElement>();
  if (!_layoutElement) return;
  for (const DeviceSetting& entry : _settings) {
    // One shared orientation flag is enough here, but the tablet flag must be equal, so phones and
    // tablets need separate entries.
    if (!Overlap(entry.Orientation, orientation) || entry.IsTablet != isTablet) continue;
    entry.Setting.Apply(*_layoutElement);
    return;
  }
}

void LayoutElementTopSafeArea::Describe(TypeBuilder<LayoutElementTopSafeArea>& type) {
  type.Base<UiComponent>().Field("fullScreen", &LayoutElementTopSafeArea::_fullScreen);
}

void LayoutElementTopSafeArea::OnStart() {
  const Ref<LayoutElement> element = GetComponent<LayoutElement>();
  if (!element || !_fullScreen) return;
  const Rect full = _fullScreen->GetRect();
  const Rect safe = ScreenUtils::ScaledSafeArea(full);
  // The safe area's y counts from the bottom, so y plus height is its upper edge. With a full
  // height of 2000, y of 60 and a safe height of 1840, the inset is 2000 - 1900 = 100.
  const float inset = full.height - (safe.y + safe.height);
  element->SetPreferredHeight(inset);
  element->SetMinHeight(inset);
}

}  // namespace plumbay
