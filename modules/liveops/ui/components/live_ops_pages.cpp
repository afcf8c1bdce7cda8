#include "modules/liveops/ui/components/live_ops_pages.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "modules/localization/components/localized_text_field.h"

namespace plumbay {

void LiveOpsSliderPage::Describe(TypeBuilder<LiveOpsSliderPage>& type) {
  using Self = LiveOpsSliderPage;
  type.Base<Behaviour>()
      .Field("rt", &Self::_rt)
      .Field("description", &Self::_description)
      .Field("localized", &Self::_localized)
      .OptionalField("additionalHeight", &Self::_additionalHeight);
}

void LiveOpsPaginator::Describe(TypeBuilder<LiveOpsPaginator>& type) {
  using Self = LiveOpsPaginator;
  type.Base<Behaviour>()
      .Field("paginatorButton", &Self::_paginatorButton)
      .Field("activeDot", &Self::_activeDot)
      .Field("inactiveDots", &Self::_inactiveDots)
      .OptionalField("activeColor", &Self::_activeColor)
      .OptionalField("inactiveColor", &Self::_inactiveColor);
}

}  // namespace plumbay
