/*
 * Shows a toast with the address of a link that could not be opened. A listener on the application
 * passes each such address to the main thread, where Show replaces the card and starts its timer
 * and its watch for a press. The card, its leaving flag and the running routines are one global
 * state, so there is one card at a time.
 */
#include "game/screens/notices/unopened_link_notice.h"

#include "engine/assets/assets.h"
#include "engine/base/global.h"
#include "engine/base/threads.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/scene/routine_scope.h"
#include "game/screens/kit/screen_text.h"
#include "game/screens/notices/left_to_right.h"
#include "modules/core/context/project_context.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/ui_elements/toast/toast_controller.h"

namespace plumbay {
namespace {

// Long enough to read an address off the card.
constexpr double ShowSeconds = 8;

struct NoticeState {
  Ref<ToastController> Shown;
  // Set once the card starts to leave, so a press and the timer do not both hide it.
  bool IsGoing = false;
  RoutineScope Going;  // What sends the card away.
};

void SendAway() {
  NoticeState& state = Global<NoticeState>();
  // The exchange both tests and sets the flag: the first call goes on, and later ones return here
  // until Show clears it.
  if (!state.Shown || std::exchange(state.IsGoing, true)) return;
  state.Shown->PlayHide();
}

// A page that ships with the game is named by its path, which a browser takes as it stands.
std::string Readable(const std::string& address) {
  constexpr std::string_view FileScheme = "file://";
  return address.starts_with(FileScheme) ? address.substr(FileScheme.size()) : address;
}

}  // namespace

void UnopenedLinkNotice::Show(const std::string& address) {
  const auto windows = ProjectContext::TryGetInstance<WindowsManager>();
  if (!windows) return;
  NoticeState& state = Global<NoticeState>();
  // The old card's timer and press watch are stopped first, or they would send the new card away
  // too early.
  state.Going.Stop();
  if (state.Shown) state.Shown->Owner().Destroy();
  state.Shown =
      Instantiate(Assets::Load<ToastController>("screens/notices/unopened_link"), Ref(&windows->Owner()));
  state.IsGoing = false;
  state.Shown->OnInit(
      {.TitleText = ScreenText("unopened_link_title"),
       .DescriptionText = ScreenText("unopened_link_body", LeftToRightInArabic(Readable(address)))});
  state.Shown->PlayShow();
  state.Going.Start(CallAfterRealSeconds(ShowSeconds, SendAway));
  state.Going.EachFrame([] {
    if (Input::WasPointerPressed()) SendAway();
  });
}

void UnopenedLinkNotice::Listen() {
  // The listener may be called on another thread, so the address is copied into a task for the
  // main thread, which Show needs.
  Application::SetUnopenedUrlListener(
      [](const std::string& address) { MainThread::Post([address] { Show(address); }); });
}

}  // namespace plumbay
