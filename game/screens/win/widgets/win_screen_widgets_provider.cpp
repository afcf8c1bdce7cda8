/*
 * Finds a feature's provider by widget type and forwards requests for its template or its waiting
 * pop-up. A type that was never registered and one registered with an empty service are treated
 * alike.
 */
#include "game/screens/win/widgets/win_screen_widgets_provider.h"

#include "modules/ui_elements/widgets/abstract_widget_controller.h"

namespace plumbay {

Ref<AbstractWidgetController> WinScreenWidgetsProvider::ProvideWidgetTemplate(
    WinScreenWidgetType type) const {
  const auto found = _data.find(type);
  if (found == _data.end() || !found->second) return nullptr;
  return found->second->ProvideTemplate();
}

std::vector<Ref<AbstractWidgetController>> WinScreenWidgetsProvider::ProvideWidgetTemplates() const {
  std::vector<Ref<AbstractWidgetController>> templates;
  for (const auto& [type, provider] : _data) {
    if (!provider) continue;
    // A provider may have no template at the moment; its type is then skipped, so the result can
    // be shorter than the map.
    if (Ref<AbstractWidgetController> widget = provider->ProvideTemplate())
      templates.push_back(std::move(widget));
  }
  return templates;
}

void WinScreenWidgetsProvider::ShowPendingPopUp(WinScreenWidgetType type) const {
  const auto found = _data.find(type);
  if (found != _data.end() && found->second) found->second->ShowPendingPopUp();
}

}  // namespace plumbay
