/*
 * Decides whether an ended event still gets its finish popup, opens that popup and passes its
 * closing on. The question is not a pure query: it may refresh the controller's state, or mark the
 * event finished when there is nothing left to show. ShowPopup asks it again before opening, and a
 * flag refuses further requests until the popup closes.
 */
#include "modules/liveops/ui/screens/start_screen_popup_provider.h"

#include <optional>

#include "modules/liveops/controller/live_ops_controller.h"
#include "modules/liveops/ui/popups/finish_popup.h"
#include "modules/liveops/utils/live_ops_time.h"
#include "modules/ui/windows/windows_manager.h"

namespace plumbay {
namespace {

constexpr char Finished[] = "Finished";
constexpr char BannerShowed[] = "BannerShowed";

std::optional<EventFinishedPopUpSettings::EventFinishStatus> FinishStatusOf(LiveOpsEventState state) {
  using Status = EventFinishedPopUpSettings::EventFinishStatus;
  switch (state) {
    case LiveOpsEventState::Won:
      return Status::All;
    case LiveOpsEventState::Lost:
      return Status::Partially;
    case LiveOpsEventState::Missed:
      return Status::Nothing;
    // States without an ending give no status, and ShowPopup then opens nothing.
    default:
      return std::nullopt;
  }
}

}  // namespace

LiveOpsStartScreenPopupProvider::LiveOpsStartScreenPopupProvider(Ref<LiveOpsController> controller,
                                                                 Action onOpenPopup,
                                                                 std::function<void(Action)> onOpenClosed)
    : _liveOpsController(std::move(controller)),
      _onOpenPopup(std::move(onOpenPopup)),
      _onOpenClosed(std::move(onOpenClosed)) {}

void LiveOpsStartScreenPopupProvider::InvokeRequest() {
  if (RequestToShowPopup) RequestToShowPopup(*this);
}

bool LiveOpsStartScreenPopupProvider::IsNeedToShowPopup() {
  if (_isFinishPopupShown || !_liveOpsController) return false;
  const std::shared_ptr<LiveOpsEvent> event = _liveOpsController->CurrentEvent();
  if (!event) return false;
  if (!event->IsEventInitialized() || event->IsCustomValue(Finished)) {
    _liveOpsController->UpdateState(true);
    return false;
  }
  // Relies on the order of the enum: the states up to and including Started have no ending to
  // show.
  if (static_cast<int>(event->State()) <= static_cast<int>(LiveOpsEventState::Started)) return false;
  const bool missed = event->State() == LiveOpsEventState::Missed;
  if (event->CanShowFullUi()) {
    // A missed event gets its popup only if its banner was showed; others need only the time. The
    // limit is inclusive: with a UI finish time of 500, a time of 500 still shows the popup, while
    // 501 falls through and finishes the event silently.
    if ((!missed || event->IsCustomValue(BannerShowed)) &&
        LiveOpsTimeManager::Now() <=
            LiveOpsController::GetUiFinishTime(*event->Progress(), event->Config().duration)) {
      return true;
    }
  } else if (!missed) {
    // Without the full UI an event that was not missed is left as it is, so a later request can
    // still show its ending; a missed one is finished at once.
    return false;
  }
  FinishCurrentEvent(event->Id());
  return false;
}

void LiveOpsStartScreenPopupProvider::FinishCurrentEvent(int eventId) {
  _liveOpsController->SetEventFinished(eventId);
  _liveOpsController->UpdateState(true);
}

bool LiveOpsStartScreenPopupProvider::ShowPopup(Action closeCallback) {
  if (!IsNeedToShowPopup()) return false;
  const std::shared_ptr<LiveOpsEvent> event = _liveOpsController->CurrentEvent();
  const std::optional<EventFinishedPopUpSettings::EventFinishStatus> status = FinishStatusOf(event->State());
  const Ref<WindowsManager> windows = _liveOpsController->GetWindowsManager();
  // Tested before any callback or flag is touched, so a refusal leaves the provider unchanged.
  if (!status || !windows) return false;
  if (_onOpenPopup) _onOpenPopup();
  _clientCallback = std::move(closeCallback);
  // Set before the window opens, so a request arriving during the opening is already refused.
  _isFinishPopupShown = true;
  windows->Open<EventFinishedPopUpVc>(
      EventFinishedPopUpSettings{.FinishStatus = *status,
                                 .EventType = event->EventType(),
                                 .Callback = Guarded(this, [this] { OnPopupClosed(); })},
      true);
  return true;
}

void LiveOpsStartScreenPopupProvider::OnPopupClosed() {
  // Cleared before the listeners run, so they can ask for a popup again.
  _isFinishPopupShown = false;
  if (!_onOpenClosed) return;
  _onOpenClosed(Guarded(this, [this] {
    // The exchange empties the field before the call: the callback runs at most once, and may
    // itself store a new one through ShowPopup.
    if (Action callback = std::exchange(_clientCallback, nullptr)) callback();
  }));
}

}  // namespace plumbay
