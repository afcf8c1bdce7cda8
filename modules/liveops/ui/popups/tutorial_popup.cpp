#include "modules/liveops/ui/popups/tutorial_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "modules/liveops/ui/components/live_ops_text_buttons.h"
#include "modules/localization/components/localized_text_field.h"
#include "modules/ui_elements/paged_popup/drag_listener.h"

namespace plumbay {

void LiveOpsTutorialPagesVariant::Describe(TypeBuilder<LiveOpsTutorialPagesVariant>& type) {
  type.OptionalField("Pages", &LiveOpsTutorialPagesVariant::Pages);
}

void LiveOpsTutorialPages::Describe(TypeBuilder<LiveOpsTutorialPages>& type) {
  type.Base<Asset>()
      .OptionalField("Variants", &LiveOpsTutorialPages::Variants)
      .OptionalField("variant", &LiveOpsTutorialPages::_variant);
}

void LiveOpsTutorialPages::ClampVariant() {
  if (_variant < 0 || static_cast<std::size_t>(_variant) >= Variants.size()) _variant = 0;
}

const std::vector<Ref<LiveOpsSliderPage>>* LiveOpsTutorialPages::GetPages() {
  ClampVariant();
  if (Variants.empty()) return nullptr;
  return &Variants[static_cast<std::size_t>(_variant)].Pages;
}

int LiveOpsTutorialPages::GetPagesCount() {
  const std::vector<Ref<LiveOpsSliderPage>>* pages = GetPages();
  return pages == nullptr ? 0 : static_cast<int>(pages->size());
}

void LiveOpsTutorialPagesViewer::Describe(TypeBuilder<LiveOpsTutorialPagesViewer>& type) {
  type.Base<LiveOpsPagesViewerBase<LiveOpsSliderPage>>();
}

void LiveOpsTutorialPopupDynamicConfigurator::Describe(
    TypeBuilder<LiveOpsTutorialPopupDynamicConfigurator>& type) {
  type.Base<LiveOpsPagedPopupDynamicConfiguratorBase>().OptionalField(
      "constHeight", &LiveOpsTutorialPopupDynamicConfigurator::_constHeight);
}

void LiveOpsTutorialPostcardStep1::Describe(TypeBuilder<LiveOpsTutorialPostcardStep1>& type) {
  using Self = LiveOpsTutorialPostcardStep1;
  type.Base<Behaviour>()
      .Field("hand", &Self::_hand)
      .Field("cell", &Self::_cell)
      .OptionalField("handPos0", &Self::_handPos0)
      .OptionalField("handPos1", &Self::_handPos1)
      .OptionalField("handPos2", &Self::_handPos2)
      .OptionalField("handPos3", &Self::_handPos3)
      .OptionalField("handScale", &Self::_handScale)
      .OptionalField("durationFadeOn", &Self::_durationFadeOn)
      .OptionalField("durationMove", &Self::_durationMove)
      .OptionalField("durationScaleClick", &Self::_durationScaleClick)
      .OptionalField("durationCellFadeOn", &Self::_durationCellFadeOn)
      .OptionalField("delayCellFadeOn", &Self::_delayCellFadeOn)
      .OptionalField("durationFadeOff", &Self::_durationFadeOff)
      .OptionalField("fixHandOnArabic", &Self::_fixHandOnArabic)
      .OptionalField("ease", &Self::_ease);
}

void LiveOpsEventTutorialPopUpVc::Describe(TypeBuilder<LiveOpsEventTutorialPopUpVc>& type) {
  type.Base<AbstractWindowViewController>();
  DescribeParts(type);
}

}  // namespace plumbay
