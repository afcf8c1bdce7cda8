// Two layout components of the result screens, whose column is laid out one way when the game lends it
// widgets and another way when it does not: a spacer whose height on a tablet is a share of the safe area,
// so that the star sits lower on a tall screen, and a layout element with a variant for each case.
#pragma once

#include "engine/ui/layout/layout_element.h"
#include "modules/dailychallenge/ui/layout/serialized_values.h"

namespace plumbay {

class DailyChallengeWinScreenDynamicEmptySpace : public UiComponent {
 public:
  static void Describe(TypeBuilder<DailyChallengeWinScreenDynamicEmptySpace>& type);

  void Init(bool hasWidgets) { _hasWidgets = hasWidgets; }
  // Tablets only: a phone keeps the height of the template. Without widgets only when the template asks.
  void UpdateHeight();

 private:
  Ref<LayoutElement> _dynamicEmptySpace;
  Ref<SerializedFloat> _dynamicEmptySpaceFloat;  // Share of the safe area's height.
  Ref<RectTransform> _safeAreaRectTransform;
  bool _useDynamicForNoWidgetsLayout = false;
  bool _hasWidgets = false;
};

// The layout element beside it, or the one named, takes "hasWidgetsLayout" or "noWidgetsLayout", and again
// whenever the device turns.
class DailyChallengeWinScreenWidgetsDependentLayoutElement : public DeviceSpecificComponent {
 public:
  static void Describe(TypeBuilder<DailyChallengeWinScreenWidgetsDependentLayoutElement>& type);

  void SetHasWidgets(bool hasWidgets);
  bool HasWidgets() const { return _hasWidgets; }
  void Apply();

 protected:
  Ref<IWindowsManager> SetupWindowManager() const override;
  void OnAwake() override { Apply(); }
  void OnOrientationChanged(MirelScreenOrientation /*orientation*/) override { Apply(); }

 private:
  Ref<SerializedLayoutElementSettings> _hasWidgetsLayout;
  Ref<SerializedLayoutElementSettings> _noWidgetsLayout;
  Ref<LayoutElement> _layoutElement;
  bool _hasWidgets = false;
};

}  // namespace plumbay
