/*
 * Runs the shared life of an event screen: opening takes a snapshot of the current event, its ids
 * and the settings, and the input, analytics and closing code then work from that snapshot.
 * Subscribing connects the buttons and the controller's state signal, and checks at once whether
 * the event has run out. The back button and the expiry check end in the same close, which hands
 * over to the start screen. Expiry goes there through a routine one frame later, with flags set
 * beforehand to stop a second close.
 */
#include "modules/liveops/ui/screens/event_screen_base.h"

#include <algorithm>

#include "engine/ui/controls/button.h"
#include "modules/liveops/controller/live_ops_controller.h"
#include "modules/liveops/controller/live_ops_notifier.h"
#include "modules/liveops/integration/live_ops_constants.h"
#include "modules/liveops/integration/live_ops_context.h"
#include "modules/liveops/integration/live_ops_initialization_data.h"
#include "modules/liveops/ui/components/live_ops_widgets.h"
#include "modules/liveops/ui/popups/tutorial_popup.h"
#include "modules/liveops/ui/preview/level_preview.h"
#include "modules/liveops/utils/live_ops_time.h"
#include "modules/ui/windows/windows_manager.h"

namespace plumbay {
namespace {

constexpr char GeScreen[] = "GeScreen";
constexpr char LastLevel[] = "LastLevel";

bool HasStep(const LiveOpsEvent& event, std::string_view step) {
  const std::vector<std::string>& done = event.Progress()->CompletedOnBoardingSteps;
  return std::ranges::find(done, step) != done.end();
}

// None counts as inside: a screen opened from nowhere in particular closes like one opened from the game.
bool IsOnlyLosePlacements(LiveOpsScreenPlacement placement) {
  // Clears the lose-placement bits and looks at what is left: a single bit outside that set makes
  // the result false, even when lose bits are set beside it.
  return (static_cast<int>(placement) & ~static_cast<int>(LiveOpsScreenPlacement::LosePlacements)) == 0;
}

}  // namespace

void LiveOpsEventScreenBase::Describe(TypeBuilder<LiveOpsEventScreenBase>& type) {
  using Self = LiveOpsEventScreenBase;
  // Each part is optional, so a screen may lack any of them; the code below tests each reference
  // before using it.
  type.Base<AbstractWindowViewController>()
      .OptionalField("backButton", &Self::_backButton)
      .OptionalField("infoButton", &Self::_infoButton)
      .OptionalField("timer", &Self::_timer)
      .OptionalField("hidePreviewButtons", &Self::_hidePreviewButtons)
      .OptionalField("previewControllerTemplate", &Self::_previewControllerTemplate);
}

void LiveOpsEventScreenBase::OnInit() {
  _eventsController = LiveOpsContext::GetInstance<LiveOpsController>();
  if (_eventsController) _uiAdapter = _eventsController->UiAdapter();
}

void LiveOpsEventScreenBase::Open(const EventScreenSettings& settings) {
  // Covers an Open that comes before OnInit, or after an OnInit that found no controller.
  if (!_eventsController) OnInit();
  _event = _eventsController ? _eventsController->CurrentEvent() : nullptr;
  // -1 stands for no event; AnalyticsClosePopup tests for it and then sends nothing.
  _eventId = _event ? _event->Id() : -1;
  _eventAnalyticsId = _event ? _eventsController->CurrentEventAnalyticsId() : std::string();
  _screenSettings = settings;
  _isPreview = _event && _event->IsLevelPreview() && _previewControllerTemplate;
  // Must stay last: it reads the event, the ids and the settings stored above, and an override may
  // rely on them too.
  OnBoardingAnalytics();
}

void LiveOpsEventScreenBase::OnBoardingAnalytics() {
  if (!_event) return;
  const int segment = _event->Progress()->Segment;
  if (_screenSettings.Placement != LiveOpsAnalytics::OpenPlacement::none) {
    LiveOpsAnalytics::LiveopsPopupOpen(_eventAnalyticsId, _eventId, LiveOpsAnalytics::PopupType::ge_screen,
                                       _screenSettings.Placement, segment);
  }
  // Written only when absent, so reopening the screen leaves the stored mark as it is.
  if (!_event->IsCustomValue(GeScreen)) _event->SetCustomValue(GeScreen, "");
  namespace Steps = LiveOpsConstants::OnBoardingSteps;
  _eventsController->OnBoardingStep(Steps::GeScreen);
  // Reported in addition to the GeScreen step, once the event's progress already holds the
  // GameFinish step.
  if (HasStep(*_event, Steps::GameFinish)) _eventsController->OnBoardingStep(Steps::GeScreenAgain);
}

void LiveOpsEventScreenBase::OnSubscribe() {
  if (_infoButton) _subscriptions.push_back(_infoButton->Clicked.Connect([this] { OnInfoButtonPressed(); }));
  if (_backButton) _subscriptions.push_back(_backButton->Clicked.Connect([this] { OnBackButton(); }));
  // The escape handler is not among _subscriptions, so OnUnsubscribe does not take it away;
  // OnBackButton checks IsSubscribed for that reason.
  if (_manager) _manager->SetOnEscape(Guarded(this, [this] { OnBackButton(); }));
  if (_eventsController) {
    _subscriptions.push_back(_eventsController->EventStateChanged.Connect(
        [this](LiveOpsEvent& /*event*/, LiveOpsEventState /*state*/) { CheckEventLost(false); }));
  }
  // The event may have run out while nothing was connected, and no signal would tell of it now.
  CheckEventLost(false);
}

void LiveOpsEventScreenBase::OnUnsubscribe() { _subscriptions.clear(); }

void LiveOpsEventScreenBase::HideLogic(Action onComplete) {
  // Dropped before hiding starts; otherwise a game popup closing during the hide could subscribe
  // the screen again.
  _appPopupConnection = {};
  if (_isPreview && _previewController) _previewController->OnScreenHide();
  AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void LiveOpsEventScreenBase::OnOrientationChanged(MirelScreenOrientation orientation) {
  AbstractWindowViewController::OnOrientationChanged(orientation);
  // Reads the field rather than calling PreviewController(), so turning the device never creates a
  // preview that nobody has opened.
  if (!_isPreview || !_previewController) return;
  // Raised just for the length of this call, so code reached from UpdatePosition can tell a turn
  // from an ordinary move.
  _isOrientationChanging = true;
  _previewController->UpdatePosition();
  _isOrientationChanging = false;
}

Ref<LiveOpsLevelPreviewController> LiveOpsEventScreenBase::PreviewController() {
  if (!_isPreview) return nullptr;
  if (!_previewController) {
    _previewController = Instantiate(_previewControllerTemplate, &Owner());
    _previewController->SetAlpha(false, false);
  }
  return _previewController;
}

void LiveOpsEventScreenBase::OnHidePreviewButtonClick() {
  if (const Ref<LiveOpsLevelPreviewController> preview = PreviewController()) preview->SetAlpha(false, true);
}

void LiveOpsEventScreenBase::OnInfoButtonPressed() {
  SoundClick();
  if (_manager) _manager->Open<LiveOpsEventTutorialPopUpVc>(EventScreenSettings{.CurrentPage = 0}, true);
}

void LiveOpsEventScreenBase::OnBackButton() {
  // Ignores escape while input is off, for example under a popup of the game, where the buttons
  // are already disconnected.
  if (!IsSubscribed()) return;
  SoundClick();
  AnalyticsClosePopup(LiveOpsAnalytics::CloseAction::back);
  // Comes before the close, so the event's state is brought up to date before the start screen
  // opens.
  if (_event) _event->UpdateState(true);
  CloseToStartScreen();
}

void LiveOpsEventScreenBase::CloseToStartScreen() {
  if (_manager) _manager->Close(Type(), false);
  if (_uiAdapter) _uiAdapter->OpenStartScreen();
}

void LiveOpsEventScreenBase::OnAppPopupStateChanged(bool opened) {
  if (opened) {
    // Must be read before Unsubscribe, which ends the very state it records. A screen that was not
    // subscribed when the popup opened stays so when it closes.
    _wasSubscribed = IsSubscribed();
    Unsubscribe();
  } else if (_wasSubscribed) {
    Subscribe();
  }
}

void LiveOpsEventScreenBase::WatchAppPopups() {
  if (!_uiAdapter) return;
  _appPopupConnection =
      _uiAdapter->AppPopupStateChanged.Connect([this](bool opened) { OnAppPopupStateChanged(opened); });
}

void LiveOpsEventScreenBase::SoundClick() const {
  LiveOpsSubControllerSounds::PlaySound(SoundPlacement::ButtonClick);
}

void LiveOpsEventScreenBase::AnalyticsClosePopup(LiveOpsAnalytics::CloseAction action) const {
  if (_eventId == -1) return;
  // The segment comes from the controller's current event, which may no longer be the one the
  // screen was opened with; the ids are still those taken in Open. Without a current event the
  // segment is sent as 0.
  const std::shared_ptr<LiveOpsEvent> current =
      _eventsController ? _eventsController->CurrentEvent() : nullptr;
  LiveOpsAnalytics::LiveopsPopupClose(_eventAnalyticsId, _eventId, LiveOpsAnalytics::PopupType::ge_screen,
                                      action, current ? current->Progress()->Segment : 0);
}

void LiveOpsEventScreenBase::CheckEventLost(bool showMethod) {
  // A won event is never closed from here, nor one already being closed. The finish moment itself
  // counts as over: with a finish of 100 and a time of 100, 100 > 100 is false and the check goes
  // on.
  if (_isLost || !_event || _event->State() == LiveOpsEventState::Won ||
      _event->FinishDate() > LiveOpsTimeManager::Now()) {
    return;
  }
  if (showMethod) _event->SetCustomValue(LastLevel, "");
  const bool isOver =
      _event->State() == LiveOpsEventState::Lost || _event->State() == LiveOpsEventState::Missed;
  const bool fromGame = IsOnlyLosePlacements(_screenSettings.OpenPlacement);
  const bool noRewardsWaiting = !_event->Progress()->NotVisitedRewards.has_value();
  const bool changed = _event->SetCustomValue(LastLevel, "");
  // Past the UI time the screen closes whatever the placement, the waiting rewards or the caller.
  if (LiveOpsController::IsUiTimeFinished(_event->FinishDate())) {
    _isLost = true;
  } else {
    // Between the finish date and the end of the UI time, a call with showMethod false always
    // gives false here. State signals and subscribing therefore close nothing in that span; only
    // showing the screen, or closing a reward popup, can.
    _isLost = showMethod && noRewardsWaiting && fromGame && (!changed || isOver);
    if (!_isLost) return;
  }
  // _isLost is already true here, so a state signal raised by this update would return at the
  // first test instead of starting a second routine.
  _event->UpdateState(true);
  _isAwaitHide = true;
  StartRoutine(CloseLostNextFrame());
}

Routine LiveOpsEventScreenBase::CloseLostNextFrame() {
  // Lets the caller finish first: the check can run in the middle of subscribing or of a signal,
  // where closing the window would pull it away from under running code.
  co_await NextFrame();
  AnalyticsClosePopup(LiveOpsAnalytics::CloseAction::time_end);
  CloseToStartScreen();
}

}  // namespace plumbay
