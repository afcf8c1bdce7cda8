// The base of every event screen (map, postcard), and what a screen and the tutorial popup are opened with.
// The base knows the event it was opened for and its back, info and level-preview parts; each kind of screen
// adds its own body.
#pragma once

#include <vector>

#include "modules/liveops/analytics/live_ops_analytics.h"
#include "modules/liveops/integration/live_ops_placements.h"
#include "modules/ui/windows/window_view_controller.h"

namespace plumbay {

class Button;
class MirelTimer;

struct EventScreenSettings {
  LiveOpsAnalytics::OpenPlacement Placement = LiveOpsAnalytics::OpenPlacement::none;  // none sends no event.
  LiveOpsScreenPlacement OpenPlacement = LiveOpsScreenPlacement::None;
  int CurrentPage = -1;  // -1: none asked for.
  bool IsOnBoarding = false;
  int TargetTutorialPage = 0;
};

class LiveOpsEventScreenBase : public AbstractWindowViewController, public IOpen<EventScreenSettings> {
 public:
  static void Describe(TypeBuilder<LiveOpsEventScreenBase>& type);

 protected:
  Ref<Button> _backButton;
  Ref<Button> _infoButton;
  Ref<MirelTimer> _timer;
  std::vector<Ref<Button>> _hidePreviewButtons;  // Each fades the level preview out.
};

}  // namespace plumbay
