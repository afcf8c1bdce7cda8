/*
 * Passes the modules' popup requests on to the windows manager, which finds each popup by its
 * controller's type.
 */
#include "game/app/adapters/popup_adapters.h"

#include "modules/core/context/project_context.h"
#include "modules/rateus/window/rate_us_window.h"
#include "modules/rewarded/popup/rewarded_popup.h"
#include "modules/ui/windows/windows_manager.h"

namespace plumbay {
namespace {

// Looked up at each call and not kept, so a request goes to the manager registered at that moment.
Service<WindowsManager> Windows() { return ProjectContext::GetInstance<WindowsManager>(); }

}  // namespace

void RateUsUIAdapter::OpenPopup(const RateUsWindowSettings& settings) {
  Windows()->Open<RateUsWindowController>(settings, /*isPopup=*/true);
}

void RateUsUIAdapter::ClosePopup() {
  // A request to close the popup when it is not open does nothing.
  if (Windows()->IsOpened<RateUsWindowController>()) Windows()->Close<RateUsWindowController>();
}

void RewardedUiAdapter::OpenPopup(const RewardedPopupVcSettings& settings) {
  Windows()->Open<RewardedPopupVc>(settings, /*isPopup=*/true);
}
void RewardedUiAdapter::PopupClose() { Windows()->Close<RewardedPopupVc>(); }
void RewardedUiAdapter::PopupBack() { Windows()->Back(); }

}  // namespace plumbay
