/*
 * Builds the popup data for an alert: title key, text key, a name and one or two buttons with
 * their actions. Nothing is shown here; the actions run when the caller's popup invokes them.
 */
#include "modules/liveops/ui/components/live_ops_ui_helper.h"

#include <stdexcept>

#include "modules/ui/windows/windows_manager_interface.h"
#include "modules/wrappers/help_desk/help_desk.h"

namespace plumbay::LiveOpsUiHelper {

MirelPopupData GetAlertPopupData(LiveOpsAlertPopupType alertPopupType, Ref<IWindowsManager> windowsManager,
                                 std::shared_ptr<MirelHelpDesk> helpDesk) {
  // Captures the manager by value, because the action runs after this function has returned and
  // its parameters are gone.
  const auto back = [windowsManager] {
    if (windowsManager) windowsManager->Back();
  };
  const MirelPopupButtonData ok{"common_ok", back};
  switch (alertPopupType) {
    case LiveOpsAlertPopupType::NoInternet:
      return {"um_no_internet_popup_title", "um_no_internet_popup_text", "no_internet_popup", ok};
    case LiveOpsAlertPopupType::NoDiskSpace:
      return {"um_storage_full_popup_title", "um_storage_full_popup_text", "storage_full_popup", ok};
    case LiveOpsAlertPopupType::SomethingWrong: {
      // Holds its own share of the help desk and a copy of the back action; without a help desk
      // the button still goes back.
      const MirelPopupButtonData tickets{"um_smth_wrong_popup_button", [helpDesk, back] {
                                           if (helpDesk) helpDesk->ShowUserTickets(0);
                                           back();
                                         }};
      return {"um_smth_wrong_popup_title", "um_smth_wrong_popup_text", "smth_wrong_popup", ok, tickets};
    }
  }
  // Reached only by a value that is none of the cases above, such as a number cast to the enum.
  throw std::out_of_range("alertPopupType");
}

}  // namespace plumbay::LiveOpsUiHelper
