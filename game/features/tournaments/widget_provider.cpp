/*
 * Ties the asset's widget field to a lazy reference, which is resolved on request.
 */
#include "game/features/tournaments/widget_provider.h"

#include "modules/tournaments/ui/widget/tournaments_widget_controller.h"

namespace plumbay {

void WidgetProvider::Describe(TypeBuilder<WidgetProvider>& type) {
  type.Base<Asset>().OptionalField("tournamentsWidgetController",
                                   &WidgetProvider::_tournamentsWidgetController);
}

Ref<TournamentsWidgetController> WidgetProvider::TournamentsWidget() const {
  // Describe fills in only the reference; the template itself is loaded here.
  return _tournamentsWidgetController.Load();
}

}  // namespace plumbay
