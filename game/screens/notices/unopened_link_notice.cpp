#include "game/screens/notices/unopened_link_notice.h"

#include "engine/assets/assets.h"
#include "engine/base/global.h"
#include "engine/base/threads.h"
#include "engine/platform/application.h"
#include "game/screens/kit/screen_text.h"
#include "game/screens/notices/left_to_right.h"
#include "modules/core/context/project_context.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/ui_elements/toast/toast_controller.h"

namespace plumbay {
namespace {

struct NoticeState {
  Ref<ToastController> Shown;
};

// A page that ships with the game is named by its path, which a browser takes as it stands.
std::string Readable(const std::string& address) {
  constexpr std::string_view FileScheme = "file://";
  return address.starts_with(FileScheme) ? address.substr(FileScheme.size()) : address;
}

}  // namespace

void UnopenedLinkNotice::Show(const std::string& address) {
  const auto windows = ProjectContext::TryGetInstance<WindowsManager>();
  if (!windows) return;
  Ref<ToastController>& shown = Global<NoticeState>().Shown;
  if (shown) shown->Owner().Destroy();
  const Ref<ToastController> notice =
      Instantiate(Assets::Load<ToastController>("screens/notices/unopened_link"), Ref(&windows->Owner()));
  shown = notice;
  notice->OnInit({.TitleText = ScreenText("unopened_link_title"),
                  .DescriptionText = ScreenText("unopened_link_body", LeftToRightInArabic(Readable(address))),
                  .OnClickEvent = [notice] {
                    if (notice) notice->PlayHide();
                  }});
  notice->OnSubscribe();
  notice->PlayShow();
}

void UnopenedLinkNotice::Listen() {
  Application::SetUnopenedUrlListener(
      [](const std::string& address) { MainThread::Post([address] { Show(address); }); });
}

}  // namespace plumbay
