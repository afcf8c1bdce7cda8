// The banner widget and its default animation (declared beside the banner views).
#include <stdexcept>

#include "engine/scene/routine.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "modules/liveops/analytics/live_ops_analytics.h"
#include "modules/liveops/controller/live_ops_controller.h"
#include "modules/liveops/controller/live_ops_notifier.h"
#include "modules/liveops/event/packages_validation_manager.h"
#include "modules/liveops/integration/live_ops_constants.h"
#include "modules/liveops/integration/live_ops_context.h"
#include "modules/liveops/ui/banner/live_ops_banner_views.h"
#include "modules/liveops/ui/screens/event_screen_base.h"
#include "modules/liveops/utils/live_ops_time.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay {
namespace {

// Keys of custom values kept with the event. The presence of BannerShowed records that the banner
// was shown at all, and "1" records that the full UI could open.
constexpr char BannerShowed[] = "BannerShowed";
constexpr char WasInitialized[] = "WasInitialized";
constexpr char LastLevel[] = "LastLevel";
constexpr float OvershootShare = 0.7F;  // Of the show time, spent growing past full size.
constexpr float StartScale = 0.5F;
constexpr float OvershootScale = 1.05F;
constexpr float StartAlpha = 0.15F;

}  // namespace

LiveOpsBannerAnimation::LiveOpsBannerAnimation(Ref<SceneObject> banner, Ref<plumbay::CanvasGroup> canvasGroup,
                                               float showSeconds, float hideSeconds)
    : _showAnimationTime(showSeconds),
      _hideAnimationTime(hideSeconds),
      _banner(std::move(banner)),
      _canvasGroup(std::move(canvasGroup)) {
  // The search includes inactive objects because a hidden banner is itself inactive.
  if (!_canvasGroup && _banner)
    _canvasGroup = _banner->GetComponentInChildren<plumbay::CanvasGroup>(Search::IncludeInactive);
}

void LiveOpsBannerAnimation::Show(bool animated, Action callback) {
  // Must come before the new callback is stored: a sequence that completes here runs Complete(),
  // which would otherwise take and call the callback of this request.
  DoFinalize();
  _callback = std::move(callback);
  // A banner that is already active snaps to its final look instead of growing again from half
  // size.
  if (!_banner || _banner->IsActiveSelf() || !animated) {
    OnShown();
    return;
  }
  _banner->SetActive(true);
  _banner->SetLocalScale(Vector3(StartScale));
  Sequence sequence = Tweens::NewSequence(_banner.Get()).SetUnscaled();
  if (_canvasGroup) {
    _canvasGroup->SetAlpha(StartAlpha);
    _canvasGroup->SetBlocksRaycasts(false);
    // The tween lambdas hold their own reference to the group, so the fade does not read the
    // member through `this`.
    const Ref<plumbay::CanvasGroup> group = _canvasGroup;
    sequence.Append(Tweens::To<float>(
                        group.Get(), [group] { return group->Alpha(); },
                        [group](float alpha) { group->SetAlpha(alpha); }, 1, _showAnimationTime)
                        .SetEase(Ease::Linear));
  }
  // With the default 0.3 s, the scale goes from 0.5 to 1.05 in 0.21 s. The second tween waits
  // those 0.21 s and returns to 1 in the remaining 0.09 s, while the fade spans the whole 0.3 s.
  sequence
      .Join(Tweens::Scale(*_banner, Vector3(OvershootScale), OvershootShare * _showAnimationTime)
                .SetEase(Ease::Linear))
      .Join(Tweens::Scale(*_banner, Vector3(1), (1 - OvershootShare) * _showAnimationTime)
                .SetDelay(OvershootShare * _showAnimationTime)
                .SetEase(Ease::Linear))
      .OnComplete([this] { OnShown(); });
  _sequence = sequence;
}

// Writes the whole final look itself, so that the instant path and the animated path end the same
// and the raycasts switched off for the animation come back.
void LiveOpsBannerAnimation::OnShown() {
  if (_canvasGroup) {
    _canvasGroup->SetAlpha(1);
    _canvasGroup->SetBlocksRaycasts(true);
  }
  if (_banner) {
    _banner->SetActive(true);
    _banner->SetLocalScale(Vector3(1));
  }
  Complete();
}

// Only the fade is animated here, so without a canvas group, or on a banner that is already
// inactive, the hidden state is applied at once.
void LiveOpsBannerAnimation::Hide(bool animated, Action callback) {
  DoFinalize();
  _callback = std::move(callback);
  if (!_banner || !_banner->IsActiveSelf() || !animated || !_canvasGroup) {
    OnHidden();
    return;
  }
  // A banner that is fading out must not take clicks.
  _canvasGroup->SetBlocksRaycasts(false);
  _canvasGroup->SetAlpha(1);
  const Ref<plumbay::CanvasGroup> group = _canvasGroup;
  _sequence = Tweens::NewSequence(_banner.Get())
                  .SetUnscaled()
                  .SetEase(Ease::InOutQuad)
                  .Append(Tweens::To<float>(
                      group.Get(), [group] { return group->Alpha(); },
                      [group](float alpha) { group->SetAlpha(alpha); }, 0, _hideAnimationTime))
                  .OnComplete([this] { OnHidden(); });
}

// Raycast blocking goes back on because the inactive object now keeps clicks away. Alpha stays 0
// until the next Show() sets it.
void LiveOpsBannerAnimation::OnHidden() {
  if (_canvasGroup) {
    _canvasGroup->SetBlocksRaycasts(true);
    _canvasGroup->SetAlpha(0);
  }
  if (_banner) _banner->SetActive(false);
  Complete();
}

// Both members are emptied before the callback runs, so the callback may start another Show() or
// Hide() without its new sequence or callback being wiped afterwards.
void LiveOpsBannerAnimation::Complete() {
  _sequence = {};
  if (Action callback = std::exchange(_callback, nullptr)) callback();
}

// The handle is taken out of the member first, so a nested call made while the old sequence
// completes finds nothing left to kill.
void LiveOpsBannerAnimation::DoFinalize() {
  const Tween running = std::exchange(_sequence, {});
  running.Kill(Finish::Complete);
}

// Without a controller, _isLiveOpsInitialized stays false, and Show(), Subscribe(), Unsubscribe()
// and Hide() return early because of it. They rely on the provider and the animation created
// below.
void LiveOpsBanner::Initialize(std::shared_ptr<IBannerAnimation> bannerAnimation) {
  if (!_rootBannerObject) _rootBannerObject = &Owner();
  _liveOpsController = LiveOpsContext::GetInstance<LiveOpsController>().Get();
  if (!_liveOpsController) {
    _state = LiveOpsBannerState::Hidden;
    return;
  }
  _isLiveOpsInitialized = true;
  _adapter = _liveOpsController->UiAdapter();
  // While the finish popup is open the banner stays out of the way; it comes back once the popup closed.
  _startScreenPopupProvider = std::make_shared<LiveOpsStartScreenPopupProvider>(
      _liveOpsController, Guarded(this, [this] { Unsubscribe(); }),
      Guarded(this, [this](const Action& closed) { OnFinishPopupClosed(closed); }));
  _animation = bannerAnimation ? std::move(bannerAnimation)
                               : std::make_shared<LiveOpsBannerAnimation>(_rootBannerObject, _canvasGroup);
}

Ref<SceneObject> LiveOpsBanner::GetRoot() const { return _rootBannerObject ? _rootBannerObject : &Owner(); }

// Unlike IsBannerActive(), this is false while a parent, such as the host screen, is inactive.
bool LiveOpsBanner::IsBannerVisible() const {
  return _eventBannerVc && _eventBannerVc->Owner().IsActiveInHierarchy();
}

// Listens to the controller and refreshes at once, hence the cleared _isNeedUpdate. Clicks and the
// finish timer are wired separately, by Subscribe().
void LiveOpsBanner::Show() {
  if (!_isLiveOpsInitialized) return;
  _isShown = true;
  _startScreenPopupProvider->ClearShownFlag();
  InternalSubscribe();
  _isNeedUpdate = false;
  UpdateBannerState();
}

// Show() may already have connected the controller events, so they are handled apart from
// _isSubscribed. An update left pending by Unsubscribe() or Hide() runs once at the end, after the
// view is wired.
void LiveOpsBanner::Subscribe() {
  if (!_isLiveOpsInitialized || _startScreenPopupProvider->IsFinishPopupShown()) return;
  InternalSubscribe();
  if (_isSubscribed) return;
  _isSubscribed = true;
  if (_eventBannerVc) _eventBannerVc->Subscribe([this] { OnBannerClick(); }, [this] { OnFinishTimer(); });
  if (std::exchange(_isNeedUpdate, false)) UpdateBannerState();
}

void LiveOpsBanner::Unsubscribe() {
  if (!_isLiveOpsInitialized) return;
  // Changes that the controller reports while disconnected are missed, so the next Subscribe() has
  // to refresh. This is set even if only Show() had connected the events.
  _isNeedUpdate = true;
  InternalUnsubscribe();
  if (!std::exchange(_isSubscribed, false)) return;
  if (_eventBannerVc) _eventBannerVc->Unsubscribe();
}

void LiveOpsBanner::Hide() {
  if (!_isLiveOpsInitialized) return;
  _isNeedUpdate = true;
  InternalUnsubscribe();
  _isShown = false;
  // Ends a running animation first, so that its callback is settled before the state changes
  // below.
  _animation->DoFinalize();
  if (_eventBannerVc) {
    SetBannerState(LiveOpsBannerState::Hidden, false);
  } else {
    // With no view there is nothing to hide, so only the state is recorded.
    _state = LiveOpsBannerState::Hidden;
  }
}

void LiveOpsBanner::OnFocusChanged(bool hasFocus) {
  if (hasFocus && _isSubscribed && Owner().IsActiveInHierarchy()) {
    // The event may have run out while the app was away, so its state is read again, one frame
    // after focus returns.
    StartRoutine(CallAfterFrames(1, [this] { UpdateBannerState(); }));
  }
}

void LiveOpsBanner::InternalSubscribe() {
  // The list doubles as the "connected" flag; connecting twice would run every update twice.
  if (!_controllerEvents.empty()) return;
  _controllerEvents.push_back(_liveOpsController->EventChanged.Connect([this] { UpdateBannerState(); }));
  _controllerEvents.push_back(_liveOpsController->EventInitializationStateChanged.Connect(
      [this](LiveOpsEvent&) { UpdateBannerState(); }));
  _controllerEvents.push_back(_liveOpsController->EventStateChanged.Connect(
      [this](LiveOpsEvent&, LiveOpsEventState) { UpdateBannerState(); }));
}

void LiveOpsBanner::InternalUnsubscribe() { _controllerEvents.clear(); }

// Every trigger ends up here: controller events, returning focus, the finish timer and the closed
// popup. It picks the event, makes sure that the view belongs to it, then lets the event's state
// decide what is shown. Several branches return without touching the current look.
void LiveOpsBanner::UpdateBannerState() {
  const std::shared_ptr<LiveOpsEvent> event =
      _liveOpsController && _liveOpsController->IsEnabled() ? _liveOpsController->CurrentEvent() : nullptr;
  if (!event || !event->CanShowBanner()) {
    SetBannerState(LiveOpsBannerState::Hidden, false);
    return;
  }
  // A missed event whose UI cannot be shown is closed instead of displayed. It is marked finished
  // before the controller is asked to update.
  if (event->State() == LiveOpsEventState::Missed && !event->CanShowFullUi()) {
    _liveOpsController->SetEventFinished(event->Id());
    _liveOpsController->UpdateState(true);
    return;
  }
  // A view serves one event id. If event 7 follows event 5, the view of 5 goes first and a new one
  // is made from the assets of 7.
  if (_eventBannerVc && _eventBannerVc->EventId() != event->Id()) DestroyBanner();
  if (!_eventBannerVc) {
    if (!TryCreateBanner(event->Assets().BannerVc)) return;  // Under the root, which the animation scales.
    _eventBannerVc->Initialize(_liveOpsController, event->Id());
    _eventBannerVc->Owner().SetActive(false);
    // Subscribe() can only wire a view that exists at that moment, so one made later gets its
    // callbacks here.
    if (_isSubscribed) {
      _eventBannerVc->Subscribe([this] { OnBannerClick(); }, [this] { OnFinishTimer(); });
    }
  }
  bool animated = false;
  switch (event->State()) {
    case LiveOpsEventState::Started: {
      // The finish date has passed but the state still says Started, so the controller is asked to
      // move the event on before anything is drawn.
      if (event->FinishDate() < LiveOpsTimeManager::Now()) {
        _liveOpsController->UpdateState(true);
        return;
      }
      std::optional<std::string> showed;
      event->Progress()->GetCustomValue(BannerShowed, showed);
      const auto report = [&](bool ready) {
        const auto sender = _liveOpsController->AppStateSender();
        LiveOpsAnalytics::LiveopsShowBanner(_liveOpsController->CurrentEventAnalyticsId(), event->Id(),
                                            event->SegmentId(), ready,
                                            sender ? sender->GetBannerType() : std::string());
      };
      // The first show writes the key, reports and animates. If the full UI could not open then, a
      // later update that finds it ready reports once more with ready = true and stores "1". After
      // that, updates report nothing, and a first show with the UI ready reports only once.
      if (!event->IsCustomValue(BannerShowed)) {
        event->SetCustomValue(BannerShowed, event->CanShowFullUi() ? std::optional<std::string>("1")
                                                                   : std::optional<std::string>(""));
        report(event->PackagesValidation().IsPackagesDownloadedAll());
        animated = true;
      } else if (showed.value_or("").empty() && event->CanShowFullUi()) {
        report(true);
        event->SetCustomValue(BannerShowed, "1");
      }
      break;
    }
    // A missed event without WasInitialized leaves the banner as it is. One whose banner never
    // appeared is hidden, since the player has no ending to see. Otherwise it is treated like a
    // lost one.
    case LiveOpsEventState::Missed:
      if (!event->IsCustomValue(WasInitialized)) return;
      if (!event->IsCustomValue(BannerShowed)) {
        HideView();
        return;
      }
      [[fallthrough]];
    case LiveOpsEventState::Lost:
    case LiveOpsEventState::Won:
      // Asking also finishes an event whose ending can no longer be shown.
      if (_startScreenPopupProvider->IsNeedToShowPopup()) {
        // Clicks and the timer's finish callback are cut before the popup is requested, so neither
        // can act on the ended event meanwhile.
        if (_eventBannerVc) _eventBannerVc->Unsubscribe();
        SetBannerState(LiveOpsBannerState::Active, false);
        _startScreenPopupProvider->InvokeRequest();
        return;
      }
      // Past the UI finish time the ended event no longer brings up its stub, and the current look
      // is left alone.
      if (LiveOpsTimeManager::Now() >
          LiveOpsController::GetUiFinishTime(*event->Progress(), event->Config().duration)) {
        return;
      }
      break;
    default:
      HideView();
      return;
  }
  SetBannerState(LiveOpsBannerState::Active, animated);
}

// Leaves _state and the view's own timer untouched. Clearing _isBannerShown is what lets the next
// Active state run the show animation again.
void LiveOpsBanner::HideView() {
  _animation->Hide(false, nullptr);
  _isBannerShown = false;
}

void LiveOpsBanner::SetBannerState(LiveOpsBannerState state, bool animated, Action callback) {
  // A repeated Hidden has nothing to do, but a repeated Active goes on, because the view must
  // redraw when, say, a started event becomes won.
  if (state == _state && state != LiveOpsBannerState::Active) {
    if (callback) callback();
    return;
  }
  if (state != LiveOpsBannerState::Active && state != LiveOpsBannerState::Hidden) {
    throw std::out_of_range("state");
  }
  _state = state;
  if (state == LiveOpsBannerState::Active) {
    // The animation runs only on the change from not shown to shown; further Active calls just run
    // the callback and redraw the view.
    if (!std::exchange(_isBannerShown, true) && _animation) {
      _animation->Show(animated, std::move(callback));
    } else if (callback) {
      callback();
    }
    if (_eventBannerVc) _eventBannerVc->ShowBanner();
    return;
  }
  if (std::exchange(_isBannerShown, false) && _animation) {
    _animation->Hide(animated, std::move(callback));
  } else if (callback) {
    callback();
  }
  if (_eventBannerVc) _eventBannerVc->HideBanner();
}

// Reports the problem and hides the banner. TryCreateBanner() then returns false, which stops the
// update that asked for the view.
void LiveOpsBanner::Fail(const std::string& message) {
  TovanikAnalytics::HandledException("liveops", "banner", "invalid_usage", LiveOpsConstants::Version,
                                     "LiveOpsBanner.TryCreateBanner", message);
  SetBannerState(LiveOpsBannerState::Hidden, false);
}

// _eventBannerVc is set only after every check has passed, so a failed attempt leaves it null and
// the next update tries again.
bool LiveOpsBanner::TryCreateBanner(const Ref<LiveOpsBannerVcBase>& bannerTemplate) {
  if (!bannerTemplate) {
    Fail("banner template is null");
    return false;
  }
  const Ref<LiveOpsBannerVcBase> made = Instantiate(bannerTemplate, GetRoot());
  if (!made) {
    Fail("banner is null after instantiating");
    return false;
  }
  const Ref<RectTransform> rect = made->Owner().GetComponent<RectTransform>();
  if (!rect) {
    Fail("banners rect transform is null after instantiating");
    // The instance already hangs under the root and no member refers to it yet, so it has to be
    // removed here.
    made->Owner().Destroy();
    return false;
  }
  // Anchors from (0, 0) to (1, 1) with a zero size delta stretch the view over the whole root,
  // whatever size its template had. The centred pivot makes it scale evenly.
  rect->SetPivot({0.5F, 0.5F});
  rect->SetAnchors({{0, 0}, {1, 1}});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
  _eventBannerVc = made;
  return true;
}

// Needs an existing view. Callbacks are cut first so that the dying view cannot reach the widget,
// and _isBannerShown is cleared so that the next view gets a show animation.
void LiveOpsBanner::DestroyBanner() {
  _eventBannerVc->Unsubscribe();
  _eventBannerVc->Owner().SetActive(false);
  _eventBannerVc->Owner().Destroy();
  _eventBannerVc = nullptr;
  _isBannerShown = false;
}

// Opens the event screen when the full UI is ready. Otherwise it shows one alert that explains the
// obstacle, or the loading screen when there is none.
void LiveOpsBanner::OnBannerClick() {
  LiveOpsSubControllerSounds::PlaySound(SoundPlacement::ButtonClick);
  if (_state != LiveOpsBannerState::Active) return;
  _liveOpsController->OnBannerClicked();
  const std::shared_ptr<LiveOpsEvent> event = _liveOpsController->CurrentEvent();
  if (!event) return;
  if (event->CanShowFullUi()) {
    _adapter->CloseStartScreen();
    if (const Ref<WindowsManager> windows = _liveOpsController->GetWindowsManager()) {
      windows->Open<LiveOpsEventScreenBase>(
          EventScreenSettings{.Placement = LiveOpsAnalytics::OpenPlacement::g_event_banner_active,
                              .OpenPlacement = LiveOpsScreenPlacement::Banner});
    }
    return;
  }
  using LiveOpsAnalytics::PopupType;
  // The first match wins: a player who is offline with a full disk sees only the connection alert.
  // Invalid packages count only once all are downloaded; until then the event is still loading.
  std::optional<std::pair<PopupType, LiveOpsAlertPopupType>> alert;
  const auto& validation = event->PackagesValidation();
  if (!_liveOpsController->BackendApi()->IsInternetConnection()) {
    alert.emplace(PopupType::g_event_no_connection, LiveOpsAlertPopupType::NoInternet);
  } else if (_liveOpsController->ResourceManager()->IsNoDiskSpace()) {
    alert.emplace(PopupType::g_event_full_storage, LiveOpsAlertPopupType::NoDiskSpace);
  } else if (validation.IsPackagesDownloadedAll() && !validation.IsPackagesValidAll()) {
    alert.emplace(PopupType::g_event_smth_wrong, LiveOpsAlertPopupType::SomethingWrong);
  }
  if (!alert) {
    LiveOpsAnalytics::LiveopsShowLoading(_liveOpsController->CurrentEventAnalyticsId(), event->Id());
    _adapter->OpenLoadingScreen();
    return;
  }
  LiveOpsAnalytics::LiveopsPopupOpen(_liveOpsController->CurrentEventAnalyticsId(), event->Id(), alert->first,
                                     LiveOpsAnalytics::OpenPlacement::g_startscreen,
                                     event->Progress()->Segment);
  _adapter->OpenAlertPopup(alert->second);
}

// Runs the provider's own closing action, then hides the banner with animation. The rest waits for
// the end of that hide, so the next event's banner cannot appear in the middle of the fade.
void LiveOpsBanner::OnFinishPopupClosed(const Action& closed) {
  _animation->DoFinalize();
  if (closed) closed();
  SetBannerState(LiveOpsBannerState::Hidden, true, Guarded(this, [this] {
                   // Cleared so that Subscribe() only reconnects. The refresh comes last, after
                   // the controller has updated, and so works with the event that is current by
                   // then.
                   _isNeedUpdate = false;
                   Subscribe();
                   _liveOpsController->UpdateState(true);
                   UpdateBannerState();
                 }));
}

void LiveOpsBanner::OnFinishTimer() {
  // A finish is ignored only when the widget is neither shown nor active in the hierarchy.
  if (!_isShown && !Owner().IsActiveInHierarchy()) return;
  const std::shared_ptr<LiveOpsEvent> event = _liveOpsController->CurrentEvent();
  // Only a running event needs the controller to end it, and the value is written before that
  // update. If the event has already moved on, a redraw is enough.
  if (event && event->State() == LiveOpsEventState::Started) {
    event->SetCustomValue(LastLevel, "");
    _liveOpsController->UpdateState(true);
  } else {
    UpdateBannerState();
  }
}

}  // namespace plumbay
