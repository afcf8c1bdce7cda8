/*
 * Puts up a toast about an unwritable data folder, at most once in a run. The global flag outlives
 * the windows manager that is passed in, so a call from a later screen finds it set and returns.
 */
#include "game/screens/notices/unsaved_progress_notice.h"

#include "engine/assets/assets.h"
#include "engine/base/global.h"
#include "engine/platform/application.h"
#include "game/screens/kit/screen_text.h"
#include "game/screens/notices/left_to_right.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/ui_elements/toast/toast_controller.h"

namespace plumbay {
namespace {

struct NoticeState {
  bool IsShown = false;
};

}  // namespace

void UnsavedProgressNotice::ShowOnce(WindowsManager& windows) {
  const std::optional<Application::UnwritableFolder> refused = Application::UnwritableDataFolder();
  bool& isShown = Global<NoticeState>().IsShown;
  // A writable folder leaves the flag alone, so a later call may still show the card.
  if (!refused || isShown) return;
  isShown = true;
  const Ref<ToastController> notice =
      Instantiate(Assets::Load<ToastController>("screens/notices/unsaved_progress"), Ref(&windows.Owner()));
  notice->OnInit(
      {.TitleText = ScreenText("unsaved_progress_title"),
       .DescriptionText = ScreenText("unsaved_progress_body", LeftToRightInArabic(refused->Folder.string()),
                                     LeftToRightInArabic(refused->Reason)),
       .OnClickEvent = [notice] {
         if (notice) notice->PlayHide();
       }});
  // OnInit hands over the click handler before the card subscribes to its input.
  notice->OnSubscribe();
  notice->PlayShow();
}

}  // namespace plumbay
