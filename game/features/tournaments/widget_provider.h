// The settings asset that names the tournaments card of the win screen. The card is loaded only when a win
// screen asks for it, so a build whose tournaments never show one never reads its template.
#pragma once

#include "engine/assets/asset.h"
#include "engine/base/ref.h"

namespace plumbay {

class TournamentsWidgetController;

class WidgetProvider : public Asset {
 public:
  static void Describe(TypeBuilder<WidgetProvider>& type);

  // Empty when unset or not loadable.
  Ref<TournamentsWidgetController> TournamentsWidget() const;

 private:
  LazyRef<TournamentsWidgetController> _tournamentsWidgetController;
};

}  // namespace plumbay
