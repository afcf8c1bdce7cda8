/*
 * Implements the banner view that an event supplies, with its button and countdown, and binds the
 * template fields of these types and of the widget. The widget initializes a view for one event,
 * subscribes it with a click and a finish callback, and then calls ShowBanner() whenever the event
 * changes. The default view reads the event's state to choose between a live button with a running
 * countdown and a disabled stub without one. Clicks travel from the button through the view to the
 * widget, while the timer calls the widget's finish callback directly.
 */
#include "modules/liveops/ui/banner/live_ops_banner_views.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "modules/core/time/countdown.h"
#include "modules/liveops/controller/live_ops_controller.h"
#include "modules/liveops/localization/live_ops_localization.h"
#include "modules/liveops/ui/components/live_ops_text_buttons.h"
#include "modules/liveops/utils/live_ops_time.h"
#include "modules/localization/components/localized_text_component.h"
#include "modules/themes/theme_manager.h"

namespace plumbay {

// The strings are the field names that the stored data uses, so they must stay as they are even if
// a member is renamed.
void LiveOpsBannerData::Describe(TypeBuilder<LiveOpsBannerData>& type) {
  using Self = LiveOpsBannerData;
  type.Base<Asset>()
      .OptionalField("bannerPhone", &Self::_bannerPhone)
      .OptionalField("bannerTablet", &Self::_bannerTablet)
      .OptionalField("themeSettings", &Self::_themeSettings);
}

void LiveOpsBannerTimer::Describe(TypeBuilder<LiveOpsBannerTimer>& type) {
  using Self = LiveOpsBannerTimer;
  type.Base<Behaviour>()
      .Field("TimerText", &Self::TimerText)
      .OptionalField("LocalizedFont", &Self::LocalizedFont)
      .Field("RootRt", &Self::RootRt)
      .Field("TextRt", &Self::TextRt)
      .OptionalField("AdditionalWidth", &Self::AdditionalWidth);
}

void LiveOpsBannerButtonBase::Describe(TypeBuilder<LiveOpsBannerButtonBase>& type) {
  using Self = LiveOpsBannerButtonBase;
  type.Base<Behaviour>()
      .OptionalField("isNoVisual", &Self::_isNoVisual)
      .Field("ActiveButton", &Self::ActiveButton)
      .OptionalField("ActiveButtonBackground", &Self::ActiveButtonBackground)
      .OptionalField("ActiveButtonText", &Self::ActiveButtonText)
      .OptionalField("ActiveButtonObject", &Self::ActiveButtonObject);
}

void LiveOpsBannerButtonDefault::Describe(TypeBuilder<LiveOpsBannerButtonDefault>& type) {
  using Self = LiveOpsBannerButtonDefault;
  type.Base<LiveOpsBannerButtonBase>()
      .OptionalField("ActiveButtonTextLocalized", &Self::ActiveButtonTextLocalized)
      .OptionalField("ColorKeyPlay", &Self::ColorKeyPlay)
      .OptionalField("ColorKeyDone", &Self::ColorKeyDone);
}

void LiveOpsBannerVcBase::Describe(TypeBuilder<LiveOpsBannerVcBase>& type) {
  using Self = LiveOpsBannerVcBase;
  type.Base<Behaviour>().Field("Timer", &Self::Timer).OptionalField("CanvasGroup", &Self::CanvasGroup);
}

void LiveOpsBannerVcDefault::Describe(TypeBuilder<LiveOpsBannerVcDefault>& type) {
  type.Base<LiveOpsBannerVcBase>().Field("Button", &LiveOpsBannerVcDefault::Button);
}

// Both fields may be missing: Initialize() falls back to the widget's own object, and the default
// animation looks for a canvas group beneath it.
void LiveOpsBanner::Describe(TypeBuilder<LiveOpsBanner>& type) {
  using Self = LiveOpsBanner;
  type.Base<Behaviour>()
      .OptionalField("rootBannerObject", &Self::_rootBannerObject)
      .OptionalField("canvasGroup", &Self::_canvasGroup);
}

// The plate is switched on first because HideTimer() may have hidden it. The finish time is set
// before the routine starts, since the routine reads it.
void LiveOpsBannerTimer::StartTimer(DateTime finishDate) {
  if (RootRt) RootRt->Owner().SetActive(true);
  StopTimer();
  _finishTime = finishDate;
  // A new language redraws the text at once instead of at the next tick.
  _languageChanged = LiveOpsLocalization::LanguageChanged().Connect([this] { Redraw(); });
  _countdown.Start(CountDown());
}

// Keeps the finish callback: stopping does not fire it, and a later StartTimer() can still use it.
void LiveOpsBannerTimer::StopTimer() {
  _countdown.Stop();
  _languageChanged.Disconnect();
}

void LiveOpsBannerTimer::HideTimer() {
  if (RootRt) RootRt->Owner().SetActive(false);
}

// With a text 80 units wide and AdditionalWidth 20, the plate becomes 100 wide; both heights stay.
bool LiveOpsBannerTimer::Redraw() {
  if (!TimerText || !RootRt || !TextRt) return false;
  TimerText->SetText(LiveOpsLocalization::FormatTimer(_finishTime - LiveOpsTimeManager::Now()));
  const float width = TimerText->PreferredWidth();
  TextRt->SetSizeDelta({width, TextRt->SizeDelta().y});
  RootRt->SetSizeDelta({width + AdditionalWidth, RootRt->SizeDelta().y});
  return true;
}

Routine LiveOpsBannerTimer::CountDown() {
  if (TimerText) TimerText->Owner().SetActive(true);
  // The text takes its font before the first measure, which would otherwise stand until the next second.
  const Ref<plumbay::LocalizedFont> font =
      LocalizedFont || !TimerText ? LocalizedFont : TimerText->GetComponent<plumbay::LocalizedFont>();
  if (font) font->Start();
  // Drawing comes before the check, so the text for the last moment is on the plate when the
  // finish callback runs. The time left is worked out from the clock on each pass, so late
  // wake-ups do not add up.
  while (Redraw()) {
    const TimeSpan left = _finishTime - LiveOpsTimeManager::Now();
    if (left <= TimeSpan()) {
      EndCountDown(/*finished=*/true);
      co_return;
    }
    // Sleeps until the formatted text would change, in real seconds, so a scaled or paused game
    // clock does not slow it.
    co_await RealSeconds(Countdown::UntilTextChanges(left, LiveOpsLocalization::FormatTimer).TotalSeconds());
  }
  EndCountDown(/*finished=*/false);
}

void LiveOpsBannerTimer::EndCountDown(bool finished) {
  _languageChanged.Disconnect();
  // Taken out of the member before the call, so it runs at most once per Subscribe() and may
  // itself set a new one. An unfinished end drops it without calling it.
  const Action callback = std::exchange(_finishTimerCallback, nullptr);
  if (finished && callback) callback();
}

void LiveOpsBannerButtonBase::Subscribe(Action callback) {
  _clickCallback = std::move(callback);
  if (ActiveButton) _clicked = ActiveButton->Clicked.Connect([this] { OnClick(); });
  // A button without visuals still takes clicks; only the language handling is skipped.
  if (_isNoVisual) return;
  _languageChanged = LiveOpsLocalization::LanguageChanged().Connect([this] { OnLanguageChanged(); });
  OnSubscribe();
}

void LiveOpsBannerButtonBase::Unsubscribe() {
  _clickCallback = nullptr;
  _clicked.Disconnect();
  if (_isNoVisual) return;
  _languageChanged.Disconnect();
  OnUnsubscribe();
}

// A running event gives the Next label, the play colour and a clickable button. A win gives Done
// without background. A loss keeps the running look but cannot be clicked. Interactability is set
// before the early return so that it also applies to buttons without visuals.
void LiveOpsBannerButtonDefault::SetLook(bool interactable, bool background, bool next) {
  if (ActiveButton) ActiveButton->SetInteractable(interactable);
  if (_isNoVisual) return;
  if (ActiveButtonObject) ActiveButtonObject->SetActive(true);
  if (ActiveButtonBackground) ActiveButtonBackground->SetEnabled(background);
  using State = LiveOpsMultiTextButtonTwoStates::State;
  if (ActiveButtonTextLocalized) ActiveButtonTextLocalized->SetState(next ? State::Next : State::Done);
  if (!ActiveButtonText) return;
  // If the theme has no such colour, the text keeps the one it has.
  if (const auto color = ThemeManager::GetColorStatic(next ? ColorKeyPlay : ColorKeyDone)) {
    ActiveButtonText->SetColor(*color);
  }
}

void LiveOpsBannerButtonDefault::OnHideBanner() {
  if (!_isNoVisual && ActiveButtonTextLocalized) {
    ActiveButtonTextLocalized->SetState(LiveOpsMultiTextButtonTwoStates::State::None);
  }
}

void LiveOpsBannerButtonDefault::OnLanguageChanged() {
  if (_isNoVisual || !ActiveButtonTextLocalized) return;
  ActiveButtonTextLocalized->Refresh();
}

void LiveOpsBannerVcBase::Initialize(Ref<plumbay::LiveOpsController> controller, int eventId) {
  // A set controller marks the view as initialized, so the event id that the widget compares
  // against cannot change later.
  if (LiveOpsController) return;
  LiveOpsController = std::move(controller);
  _eventId = eventId;
  if (!CanvasGroup) CanvasGroup = Owner().GetComponent<plumbay::CanvasGroup>();
  OnInitialize();
}

void LiveOpsBannerVcBase::Subscribe(Action onBannerClick, Action onTimerFinished) {
  // A second call does not replace the callbacks; Unsubscribe() has to come first.
  if (_isSubscribed) return;
  BannerClick = std::move(onBannerClick);
  _isSubscribed = true;
  if (Timer) Timer->Subscribe(std::move(onTimerFinished));
  OnSubscribe();
}

void LiveOpsBannerVcBase::Unsubscribe() {
  if (!_isSubscribed) return;
  BannerClick = nullptr;
  _isSubscribed = false;
  // Drops only the finish callback; a running countdown goes on drawing.
  if (Timer) Timer->Unsubscribe();
  OnUnsubscribe();
}

std::shared_ptr<LiveOpsEvent> LiveOpsBannerVcBase::CurrentEvent() const {
  return LiveOpsController ? LiveOpsController->CurrentEvent() : nullptr;
}

void LiveOpsBannerVcBase::StartTimer() {
  if (!Timer) return;
  // Stopped even when no event follows, so that an old countdown does not go on.
  Timer->StopTimer();
  if (const auto event = CurrentEvent()) Timer->StartTimer(event->FinishDate());
}

void LiveOpsBannerVcDefault::ShowBanner() {
  Owner().SetActive(true);
  const auto event = CurrentEvent();
  // With no current event, Idle stands in, which leads to the lost stub below, as does every state
  // other than Started and Won.
  const LiveOpsEventState state = event ? event->State() : LiveOpsEventState::Idle;
  if (state == LiveOpsEventState::Started) {
    if (Button) Button->SetStateActive();
    StartTimer();
    return;
  }
  if (Button) state == LiveOpsEventState::Won ? Button->SetStateStubWin() : Button->SetStateStubLose();
  if (Timer) {
    Timer->StopTimer();
    Timer->HideTimer();
  }
}

// Does not deactivate the view itself; the widget's animation takes care of visibility at the
// root.
void LiveOpsBannerVcDefault::HideBanner() {
  if (Timer) Timer->StopTimer();
  if (Button) Button->OnHideBanner();
}

void LiveOpsBannerVcDefault::OnSubscribe() {
  if (Button)
    Button->Subscribe([this] {
      // Looked up at click time, because Unsubscribe() empties BannerClick.
      if (BannerClick) BannerClick();
    });
}

void LiveOpsBannerVcDefault::OnUnsubscribe() {
  if (Button) Button->Unsubscribe();
}

}  // namespace plumbay
