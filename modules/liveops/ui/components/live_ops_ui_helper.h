// The alerts that the game shows for the module when the event cannot open: no connection, no room for its
// packs, or packs that arrived broken. Their texts are the game's own keys.
#pragma once

#include "modules/liveops/integration/live_ops_placements.h"
#include "modules/ui_elements/windows/mirel_popup_data.h"

namespace plumbay {

class IWindowsManager;
class MirelHelpDesk;

namespace LiveOpsUiHelper {

// Every button goes back one window; the something-wrong alert's second one first shows the player's tickets.
// Throws std::out_of_range for another type.
MirelPopupData GetAlertPopupData(LiveOpsAlertPopupType alertPopupType, Ref<IWindowsManager> windowsManager,
                                 std::shared_ptr<MirelHelpDesk> helpDesk);

}  // namespace LiveOpsUiHelper
}  // namespace plumbay
