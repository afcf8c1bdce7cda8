// Settings with one value for a phone and one for each way a tablet is held:
//
//   {"type": "DeviceSpecificFloat", "phone": 16, "tabletPortrait": 32, "tabletLandscape": 48}
#pragma once

#include "engine/assets/asset.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_groups.h"
#include "modules/core/screen/screen_utils.h"

namespace plumbay {

// Holds three complete values side by side. The variants do not fall back on one another, so a
// field meant to be alike on all devices has to be stated in all three.
template <class T>
class DeviceSpecificValue : public Asset {
 public:
  static void Describe(TypeBuilder<DeviceSpecificValue>& type) {
    type.template Base<Asset>()
        .Field("phone", &DeviceSpecificValue::_phoneValue)
        .Field("tabletPortrait", &DeviceSpecificValue::_tabletPortraitValue)
        .Field("tabletLandscape", &DeviceSpecificValue::_tabletLandscapeValue);
  }

  // Chosen anew at each call.
  const T& Value() const {
    // The phone test comes first, so a phone held sideways still gets the phone value. With the
    // 16, 32 and 48 above, a phone gives 16 either way, a tablet 32 upright and 48 in landscape.
    // The reference points into this asset and keeps naming the same variant after a turn, so call
    // again to get the new one.
    if (!ScreenUtils::IsTablet()) return _phoneValue;
    return ScreenUtils::IsLandscape() ? _tabletLandscapeValue : _tabletPortraitValue;
  }

 private:
  // The braces matter for plain numbers: they make an unstated float or int start at 0 instead of
  // an indeterminate value.
  T _phoneValue{};
  T _tabletPortraitValue{};
  T _tabletLandscapeValue{};
};

class DeviceSpecificFloat : public DeviceSpecificValue<float> {};
class DeviceSpecificInt : public DeviceSpecificValue<int> {};
class DeviceSpecificVector2 : public DeviceSpecificValue<Vector2> {};

struct GridSettings {
  static void Describe(TypeBuilder<GridSettings>& type);

  Insets Padding;
  Vector2 CellSize{0};
  Vector2 Spacing{0};
  GridCorner StartCorner = GridCorner::TopLeft;
  Axis StartAxis = AxisX;
  Alignment ChildAlignment = Alignment::TopLeft;
  GridConstraint Constraint = GridConstraint::Flexible;
  int ConstraintCount = 0;
};

class DeviceSpecificGridLayoutSettings : public DeviceSpecificValue<GridSettings> {
 public:
  void Apply(GridLayoutGroup& grid) const;
};

struct LayoutElementSettings {
  static void Describe(TypeBuilder<LayoutElementSettings>& type);

  float MinWidth = LayoutSizes::Unset;
  float PreferredWidth = LayoutSizes::Unset;
  float FlexibleWidth = LayoutSizes::Unset;
  float MinHeight = LayoutSizes::Unset;
  float PreferredHeight = LayoutSizes::Unset;
  float FlexibleHeight = LayoutSizes::Unset;
  int LayoutPriority = 0;
};

class DeviceSpecificLayoutElementSettings : public DeviceSpecificValue<LayoutElementSettings> {
 public:
  void Apply(LayoutElement& element) const;
};

// The four flags start off, and Apply writes them all, so a flag left alone here switches that
// behaviour off in the group.
struct LayoutGroupSettings {
  static void Describe(TypeBuilder<LayoutGroupSettings>& type);

  float Spacing = 0;
  Insets Padding;
  bool ChildControlWidth = false;
  bool ChildControlHeight = false;
  bool ChildForceExpandWidth = false;
  bool ChildForceExpandHeight = false;
};

class DeviceSpecificLayoutGroupSettings : public DeviceSpecificValue<LayoutGroupSettings> {
 public:
  void Apply(LinearLayoutGroup& group) const;
};

struct RectTransformSettings {
  static void Describe(TypeBuilder<RectTransformSettings>& type);

  Anchors Anchor;
  // Half of each side, which is the centre of the rectangle.
  Vector2 Pivot{0.5f};
  Vector2 SizeDelta{0};
  Vector2 AnchoredPosition{0};
};

class DeviceSpecificRectTransform : public DeviceSpecificValue<RectTransformSettings> {
 public:
  void Apply(RectTransform& rect) const;
};

}  // namespace plumbay
