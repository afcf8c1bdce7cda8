/*
 * Ties the serialized layout components to the window manager of the daily challenge, whose turns
 * make them apply their values again.
 */
#include "modules/dailychallenge/ui/layout/serialized_values.h"

#include "modules/dailychallenge/controller/daily_challenge_context.h"
#include "modules/ui/windows/windows_manager.h"

namespace plumbay {

template <class Settings, class Target>
Ref<IWindowsManager> SerializedLayoutComponent<Settings, Target>::SetupWindowManager() const {
  const Ref<WindowsManager> manager = DailyChallengeContext::GetInstance<WindowsManager>();
  return manager;
}

// The body of SetupWindowManager is visible in this file only, so each pair of settings and target
// needs its line here; a new pair without one fails to link.
template class SerializedLayoutComponent<SerializedLayoutElementSettings, LayoutElement>;
template class SerializedLayoutComponent<SerializedLayoutGroupSettings, LinearLayoutGroup>;
template class SerializedLayoutComponent<SerializedRectTransform, RectTransform>;
template class SerializedLayoutComponent<SerializedGridLayoutSettings, GridLayoutGroup>;

void SerializedLayoutElementComponent::Describe(TypeBuilder<SerializedLayoutElementComponent>& type) {
  type.Base<SerializedLayoutComponent>().OptionalField("manualApply",
                                                       &SerializedLayoutElementComponent::IsManualApply);
}

}  // namespace plumbay
