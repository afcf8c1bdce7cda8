#include "game/screens/notices/unsaved_progress_notice.h"

#include "engine/assets/assets.h"
#include "engine/base/global.h"
#include "engine/base/strings.h"
#include "engine/platform/application.h"
#include "game/screens/kit/screen_text.h"
#include "modules/core/context/project_context.h"
#include "modules/localization/localization_controller.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/ui_elements/toast/toast_controller.h"

namespace plumbay {
namespace {

struct NoticeState {
  bool IsShown = false;
};

// A path or a system's sentence amid Arabic keeps its own direction, or its slashes would drift to the far
// end. Nor may it break: Arabic is wrapped in display order, which would put its second half first.
std::string LeftToRight(const std::string& text) {
  if (!ProjectContext::GetInstance<ILocalizationController>()->IsArabic()) return text;
  const std::string unbroken = Replace(Replace(text, " ", "\u00A0"), "/", "/\u2060");
  return "\u2066" + unbroken + "\u2069";
}

}  // namespace

void UnsavedProgressNotice::ShowOnce(WindowsManager& windows) {
  const std::optional<Application::UnwritableFolder> refused = Application::UnwritableDataFolder();
  bool& isShown = Global<NoticeState>().IsShown;
  if (!refused || isShown) return;
  isShown = true;
  const Ref<ToastController> notice =
      Instantiate(Assets::Load<ToastController>("screens/notices/unsaved_progress"), Ref(&windows.Owner()));
  notice->OnInit(
      {.TitleText = ScreenText("unsaved_progress_title"),
       .DescriptionText = ScreenText("unsaved_progress_body", LeftToRight(refused->Folder.string()),
                                     LeftToRight(refused->Reason)),
       .OnClickEvent = [notice] {
         if (notice) notice->PlayHide();
       }});
  notice->OnSubscribe();
  notice->PlayShow();
}

}  // namespace plumbay
