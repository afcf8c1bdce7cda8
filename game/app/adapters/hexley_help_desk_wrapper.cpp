/*
 * Connects the app controller to the help desk: requests for support open the help centre, and the
 * user's id becomes a custom parameter. It reports itself initialized once both are in place.
 */
#include "game/app/adapters/hexley_help_desk_wrapper.h"

#include "modules/core/context/project_context.h"
#include "modules/wrappers/app/app_controller.h"
#include "modules/wrappers/help_desk/help_desk.h"

namespace plumbay {

void HexleyHelpDeskWrapper::ShowHelpCenter() {
  ProjectContext::GetInstance<IMirelHelpDesk>()->ShowHelpCenter(/*themeId=*/0);
}

void HexleyHelpDeskWrapper::Dependencies(DependencyList& list) const {
  // OnInitialize fetches both of these, so both are declared as dependencies.
  list.Add<IMirelAppController, IMirelHelpDesk>();
}

void HexleyHelpDeskWrapper::OnInitialize() {
  const auto app = ProjectContext::GetInstance<IMirelAppController>();
  app->ContactSupport.Add(this, &HexleyHelpDeskWrapper::ShowHelpCenter);
  ProjectContext::GetInstance<IMirelHelpDesk>()->SetCustomParameter(MirelHelpDesk::VuidKey, app->Vuid());
  SetInitialized();
}

}  // namespace plumbay
