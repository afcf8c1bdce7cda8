#include "modules/liveops/ui/banner/live_ops_banner_views.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "modules/liveops/ui/components/live_ops_text_buttons.h"
#include "modules/localization/components/localized_text_component.h"

namespace plumbay {

void LiveOpsBannerData::Describe(TypeBuilder<LiveOpsBannerData>& type) {
  using Self = LiveOpsBannerData;
  type.Base<Asset>()
      .OptionalField("bannerPhone", &Self::_bannerPhone)
      .OptionalField("bannerTablet", &Self::_bannerTablet)
      .OptionalField("themeSettings", &Self::_themeSettings);
}

void LiveOpsBannerTimer::Describe(TypeBuilder<LiveOpsBannerTimer>& type) {
  using Self = LiveOpsBannerTimer;
  type.Base<Behaviour>()
      .Field("TimerText", &Self::TimerText)
      .OptionalField("LocalizedFont", &Self::LocalizedFont)
      .Field("RootRt", &Self::RootRt)
      .Field("TextRt", &Self::TextRt)
      .OptionalField("AdditionalWidth", &Self::AdditionalWidth);
}

void LiveOpsBannerButtonBase::Describe(TypeBuilder<LiveOpsBannerButtonBase>& type) {
  using Self = LiveOpsBannerButtonBase;
  type.Base<Behaviour>()
      .OptionalField("isNoVisual", &Self::_isNoVisual)
      .Field("ActiveButton", &Self::ActiveButton)
      .OptionalField("ActiveButtonBackground", &Self::ActiveButtonBackground)
      .OptionalField("ActiveButtonText", &Self::ActiveButtonText)
      .OptionalField("ActiveButtonObject", &Self::ActiveButtonObject);
}

void LiveOpsBannerButtonDefault::Describe(TypeBuilder<LiveOpsBannerButtonDefault>& type) {
  using Self = LiveOpsBannerButtonDefault;
  type.Base<LiveOpsBannerButtonBase>()
      .OptionalField("ActiveButtonTextLocalized", &Self::ActiveButtonTextLocalized)
      .OptionalField("ColorKeyPlay", &Self::ColorKeyPlay)
      .OptionalField("ColorKeyDone", &Self::ColorKeyDone);
}

void LiveOpsBannerVcBase::Describe(TypeBuilder<LiveOpsBannerVcBase>& type) {
  using Self = LiveOpsBannerVcBase;
  type.Base<Behaviour>().Field("Timer", &Self::Timer).OptionalField("CanvasGroup", &Self::CanvasGroup);
}

void LiveOpsBannerVcDefault::Describe(TypeBuilder<LiveOpsBannerVcDefault>& type) {
  type.Base<LiveOpsBannerVcBase>().Field("Button", &LiveOpsBannerVcDefault::Button);
}

void LiveOpsBanner::Describe(TypeBuilder<LiveOpsBanner>& type) {
  using Self = LiveOpsBanner;
  type.Base<Behaviour>()
      .OptionalField("rootBannerObject", &Self::_rootBannerObject)
      .OptionalField("canvasGroup", &Self::_canvasGroup);
}

}  // namespace plumbay
