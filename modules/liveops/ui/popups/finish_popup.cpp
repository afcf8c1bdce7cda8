#include "modules/liveops/ui/popups/finish_popup.h"

#include "engine/base/strings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "modules/liveops/ui/components/live_ops_widgets.h"
#include "modules/localization/components/localized_text_component.h"

namespace plumbay {

void LiveOpsFinishLayoutBase::Describe(TypeBuilder<LiveOpsFinishLayoutBase>& type) { type.Base<Behaviour>(); }

void LiveOpsFinishLayoutEventIcon::Describe(TypeBuilder<LiveOpsFinishLayoutEventIcon>& type) {
  using Self = LiveOpsFinishLayoutEventIcon;
  type.Base<LiveOpsFinishLayoutBase>()
      .OptionalField("needSetBundleColors", &Self::_needSetBundleColors)
      .OptionalField("gradientBack", &Self::_gradientBack)
      .OptionalField("gradientFront", &Self::_gradientFront);
}

void LiveOpsFinishLayoutMedals::Describe(TypeBuilder<LiveOpsFinishLayoutMedals>& type) {
  using Self = LiveOpsFinishLayoutMedals;
  type.Base<LiveOpsFinishLayoutBase>()
      .OptionalField("needSetAward", &Self::_needSetAward)
      .OptionalField("bronze", &Self::_bronze)
      .OptionalField("silver", &Self::_silver)
      .OptionalField("gold", &Self::_gold);
}

void LiveOpsFinishElementSetup::Describe(TypeBuilder<LiveOpsFinishElementSetup>& type) {
  type.Field("Template", &LiveOpsFinishElementSetup::Template)
      .OptionalField("OffsetBefore", &LiveOpsFinishElementSetup::OffsetBefore);
}

void LiveOpsFinishPopupItemsScriptable::Describe(TypeBuilder<LiveOpsFinishPopupItemsScriptable>& type) {
  type.Base<Asset>()
      .OptionalField("EventIcon", &LiveOpsFinishPopupItemsScriptable::EventIcon)
      .OptionalField("Medals", &LiveOpsFinishPopupItemsScriptable::Medals);
}

void LiveOpsFinishPopupDynamicConfigurator::Describe(
    TypeBuilder<LiveOpsFinishPopupDynamicConfigurator>& type) {
  using Self = LiveOpsFinishPopupDynamicConfigurator;
  type.Base<Behaviour>()
      .Field("popupRt", &Self::_popupRt)
      .OptionalField("minIndent", &Self::_minIndent)
      .OptionalField("maxWidth", &Self::_maxWidth)
      .OptionalField("titleSingleLineHeight", &Self::_titleSingleLineHeight)
      .OptionalField("heightBeforeMainAsset", &Self::_heightBeforeMainAsset)
      .OptionalField("timerHeight", &Self::_timerHeight)
      .OptionalField("afterMainOffset", &Self::_afterMainOffset)
      .OptionalField("constHeight", &Self::_constHeight);
}

void EventFinishedPopUpVc::Describe(TypeBuilder<EventFinishedPopUpVc>& type) {
  using Self = EventFinishedPopUpVc;
  type.Base<AbstractWindowViewController>()
      .Field("activeButton", &Self::activeButton)
      .Field("titleText", &Self::_titleText)
      .Field("messageText", &Self::_messageText)
      .Field("buttonText", &Self::_buttonText)
      .OptionalField("titleFont", &Self::_titleFont)
      .OptionalField("messageFont", &Self::_messageFont)
      .OptionalField("dynamicConfigurator", &Self::_dynamicConfigurator)
      .OptionalField("timerTemplate", &Self::_timerTemplate)
      .Field("templatesParent", &Self::_templatesParent);
}

void EventFinishedPopUpVc::Open(const EventFinishedPopUpSettings& settings) {
  _settings = settings;
  _screenId = ToLower(NameOf(settings.FinishStatus)) + "_finished_event_popup";
}

}  // namespace plumbay
