#include "modules/liveops/ui/components/live_ops_widgets.h"

#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_groups.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"

namespace plumbay {

void LiveOpsAwardView::Describe(TypeBuilder<LiveOpsAwardView>& type) {
  using Self = LiveOpsAwardView;
  type.Base<Behaviour>()
      .OptionalField("setAward", &Self::_setAward)
      .OptionalField("awardImage", &Self::_awardImage)
      .OptionalField("noWifiIcon", &Self::_noWifiIcon)
      .OptionalField("skeletonImage", &Self::_skeletonImage)
      .OptionalField("skeletonMask", &Self::_skeletonMask)
      .OptionalField("stubSprite", &Self::_stubSprite)
      .OptionalField("stubPPUMultiplier", &Self::_stubPPUMultiplier)
      .OptionalField("stubColor", &Self::_stubColor)
      .OptionalField("animationOffset", &Self::_animationOffset);
}

void LiveOpsRadialProgressBar::Describe(TypeBuilder<LiveOpsRadialProgressBar>& type) {
  using Self = LiveOpsRadialProgressBar;
  type.Base<Behaviour>()
      .Field("background", &Self::_background)
      .Field("loadingBar", &Self::_loadingBar)
      .Field("dotStatic", &Self::_dotStatic)
      .Field("dotDynamic", &Self::_dotDynamic);
}

void MirelTimer::Describe(TypeBuilder<MirelTimer>& type) {
  using Self = MirelTimer;
  type.Base<Behaviour>()
      .Field("remainingTimeText", &Self::remainingTimeText)
      .Field("timerLayout", &Self::timerLayout)
      .OptionalField("layoutGroup", &Self::_layoutGroup)
      .OptionalField("timerObjects", &Self::_timerObjects);
}

void LiveOpsPopupDynamicConfigurator::Describe(TypeBuilder<LiveOpsPopupDynamicConfigurator>& type) {
  using Self = LiveOpsPopupDynamicConfigurator;
  type.Base<Behaviour>()
      .Field("popupRt", &Self::_popupRt)
      .OptionalField("minIndent", &Self::_minIndent)
      .OptionalField("maxWidth", &Self::_maxWidth)
      .OptionalField("staticHeight", &Self::_staticHeight);
}

}  // namespace plumbay
