#include "modules/tournaments/ui/controller/pop_up_handlers.h"

#include "modules/tournaments/ui/controller/tournaments_ui_controller.h"
#include "modules/ui_elements/windows/mirel_popup.h"
#include "modules/wrappers/help_desk/help_desk.h"

namespace plumbay {
namespace {

constexpr int HelpCenterTheme = 0;

}  // namespace

void AlertPopUpHandler::ProceedPopUp(const std::shared_ptr<TournamentEvent>& /*currentEvent*/) {
  IWindowsManager* windows = _controller.WindowsManager();
  if (windows == nullptr) return;
  const Ref<TournamentsUiController> controller(&_controller);
  const Ref<IWindowsManager> manager(windows);
  const auto close = [controller, manager] {
    if (controller) controller->RequestClickSound();
    if (manager) manager->Back();
  };
  std::optional<MirelPopupButtonData> help;
  if (_offersHelp) {
    help = MirelPopupButtonData{"tournaments_smth_wrong_popup_button", [close, controller] {
                                  close();
                                  if (controller && controller->HelpDesk())
                                    controller->HelpDesk()->ShowHelpCenter(HelpCenterTheme);
                                }};
  }
  MirelPopupData data(_texts.TitleKey, _texts.TextKey, _texts.ScreenId, {"tournaments_ok", close}, help);
  data.OverrideSorting = _overrideSorting;
  data.SortingOrder = _sortingOrder;
  windows->Open<MirelPopupController>(data, true);
}

}  // namespace plumbay
