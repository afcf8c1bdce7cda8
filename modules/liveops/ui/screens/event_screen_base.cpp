#include "modules/liveops/ui/screens/event_screen_base.h"

#include "engine/ui/controls/button.h"
#include "modules/liveops/ui/components/live_ops_widgets.h"

namespace plumbay {

void LiveOpsEventScreenBase::Describe(TypeBuilder<LiveOpsEventScreenBase>& type) {
  using Self = LiveOpsEventScreenBase;
  type.Base<AbstractWindowViewController>()
      .OptionalField("backButton", &Self::_backButton)
      .OptionalField("infoButton", &Self::_infoButton)
      .OptionalField("timer", &Self::_timer)
      .OptionalField("hidePreviewButtons", &Self::_hidePreviewButtons);
}

}  // namespace plumbay
