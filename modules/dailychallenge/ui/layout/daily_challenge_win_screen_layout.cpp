/*
 * Fits the result screen's column to whether there are widgets. The spacer only stores that flag
 * in Init, so Init has to come before UpdateHeight, while the layout element applies its variant
 * at once in SetHasWidgets. Both read sizes that depend on the device, and the layout element
 * follows turns through the module's window manager.
 */
#include "modules/dailychallenge/ui/layout/daily_challenge_win_screen_layout.h"

#include "engine/base/type_table.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/dailychallenge/controller/daily_challenge_context.h"
#include "modules/ui/windows/windows_manager.h"

namespace plumbay {

void DailyChallengeWinScreenDynamicEmptySpace::Describe(
    TypeBuilder<DailyChallengeWinScreenDynamicEmptySpace>& type) {
  type.Base<UiComponent>()
      .Field("dynamicEmptySpace", &DailyChallengeWinScreenDynamicEmptySpace::_dynamicEmptySpace)
      .Field("dynamicEmptySpaceFloat", &DailyChallengeWinScreenDynamicEmptySpace::_dynamicEmptySpaceFloat)
      .Field("safeAreaRectTransform", &DailyChallengeWinScreenDynamicEmptySpace::_safeAreaRectTransform)
      .OptionalField("useDynamicForNoWidgetsLayout",
                     &DailyChallengeWinScreenDynamicEmptySpace::_useDynamicForNoWidgetsLayout)
      .OptionalField("hasWidgets", &DailyChallengeWinScreenDynamicEmptySpace::_hasWidgets);
}

void DailyChallengeWinScreenDynamicEmptySpace::UpdateHeight() {
  // Returning early leaves the preferred height as it was, whether from the template or from an
  // earlier call.
  if (!ScreenUtils::IsTablet() || !(_hasWidgets || _useDynamicForNoWidgetsLayout)) return;
  // A safe area 2000 high with a share of 0.1 gives a spacer of 200.
  _dynamicEmptySpace->SetPreferredHeight(_safeAreaRectTransform->Height() * _dynamicEmptySpaceFloat->Value());
}

void DailyChallengeWinScreenWidgetsDependentLayoutElement::Describe(
    TypeBuilder<DailyChallengeWinScreenWidgetsDependentLayoutElement>& type) {
  type.Base<DeviceSpecificComponent>()
      .Field("hasWidgetsLayout", &DailyChallengeWinScreenWidgetsDependentLayoutElement::_hasWidgetsLayout)
      .Field("noWidgetsLayout", &DailyChallengeWinScreenWidgetsDependentLayoutElement::_noWidgetsLayout)
      .OptionalField("layoutElement", &DailyChallengeWinScreenWidgetsDependentLayoutElement::_layoutElement)
      .OptionalField("hasWidgets", &DailyChallengeWinScreenWidgetsDependentLayoutElement::_hasWidgets);
}

Ref<IWindowsManager> DailyChallengeWinScreenWidgetsDependentLayoutElement::SetupWindowManager() const {
  const Ref<WindowsManager> manager = DailyChallengeContext::GetInstance<WindowsManager>();
  return manager;
}

void DailyChallengeWinScreenWidgetsDependentLayoutElement::SetHasWidgets(bool hasWidgets) {
  // Kept as well as applied, because a later turn calls Apply without the flag.
  _hasWidgets = hasWidgets;
  Apply();
}

void DailyChallengeWinScreenWidgetsDependentLayoutElement::Apply() {
  // Looked up on first need and then kept. With no layout element named or found, nothing is
  // applied.
  if (!_layoutElement) _layoutElement = GetComponent<LayoutElement>();
  if (!_layoutElement) return;
  (_hasWidgets ? _hasWidgetsLayout : _noWidgetsLayout)->Apply(*_layoutElement);
}

}  // namespace plumbay
