// The ways to the event screen from deep links.
#include "modules/liveops/analytics/live_ops_analytics.h"
#include "modules/liveops/controller/live_ops_controller.h"
#include "modules/liveops/deeplink/live_ops_deeplink.h"

namespace plumbay {

// The type is tried before the id, and a live-ops link with neither asks for whichever event is
// current. Text that does not parse, or is another kind of link, is still reported, as not opened.
bool LiveOpsController::OpenLiveOpsScreenFromDeeplink(const std::string& deeplink) {
  bool opened = false;
  if (const auto link = LiveOpsDeeplink::Parse(deeplink); link && link->IsLiveOpsLink()) {
    LiveOpsDeeplinkType type{};
    int eventId = 0;
    if (link->IsEventTypeParameter(type)) {
      opened = OpenLiveOpsScreenFromDeeplink(type);
    } else if (link->IsEventIdParameter(eventId)) {
      opened = OpenLiveOpsScreenFromDeeplink(eventId);
    } else {
      opened = OpenLiveOpsScreenFromDeeplink();
    }
  }
  LiveOpsAnalytics::LiveopsDeeplink(deeplink, opened);
  return opened;
}

// A start event is refused for every type. Universal and themed exclude each other; any other type
// passes.
bool LiveOpsController::OpenLiveOpsScreenFromDeeplink(LiveOpsDeeplinkType type) {
  if (!_currentEvent || _currentEvent->IsStartEvent()) return false;
  if (type == LiveOpsDeeplinkType::universal && !_currentEvent->IsUniversal()) return false;
  if (type == LiveOpsDeeplinkType::themed && _currentEvent->IsUniversal()) return false;
  return OpenLiveOpsScreenFromDeeplink();
}

// Without an event CurrentEventId() is -1, so an id of -1 matches here but is refused by the
// overload below.
bool LiveOpsController::OpenLiveOpsScreenFromDeeplink(int eventId) {
  return eventId == CurrentEventId() && OpenLiveOpsScreenFromDeeplink();
}

// Started is demanded here on top of the checks that OpenLiveOpsEventScreen makes itself.
bool LiveOpsController::OpenLiveOpsScreenFromDeeplink() {
  return _currentEvent && _currentEvent->State() == LiveOpsEventState::Started &&
         OpenLiveOpsEventScreen(LiveOpsScreenPlacement::Deeplink);
}

}  // namespace plumbay
