// The event banner as its packs describe it. The widget that a host screen places (`LiveOpsBanner`) stays the
// game's; each event brings its own banner view (`LiveOpsBannerVcDefault`) in its banner pack, with a button
// and a countdown plate, and a `LiveOpsBannerData` asset that names the view's template per device and the
// pack's theme settings per theme.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/date_time.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine_scope.h"
#include "engine/tween/tween.h"
#include "modules/liveops/ui/components/live_ops_bundle_data.h"
#include "modules/liveops/ui/screens/start_screen_popup_provider.h"
#include "modules/ui_elements/banner/banner_animation.h"

namespace plumbay {

class Button;
class CanvasGroup;
class Image;
class LiveOpsController;
class LiveOpsEvent;
class LiveOpsMultiTextButtonTwoStates;
class ILiveOpsUiAdapter;
class WindowsManager;
class LocalizedFont;
class RectTransform;
class SceneObject;
class Text;

// There are no values 2 and 3.
enum class LiveOpsBannerState { None = 0, Hidden = 1, Active = 4 };
constexpr auto NamesOf(LiveOpsBannerState) {
  using enum LiveOpsBannerState;
  return std::to_array<EnumName<LiveOpsBannerState>>(
      {{None, "None"}, {Hidden, "Hidden"}, {Active, "Active"}});
}

class LiveOpsBannerData : public Asset {
 public:
  static void Describe(TypeBuilder<LiveOpsBannerData>& type);

  // The view template's path inside the pack.
  const std::string& GetBannerPath(bool isTablet) const { return isTablet ? _bannerTablet : _bannerPhone; }
  std::optional<std::string> GetThemeSettingsPath(std::string_view themeName) const {
    return plumbay::GetThemeSettingsPath(_themeSettings, themeName);
  }

 private:
  std::string _bannerPhone;
  std::string _bannerTablet;
  std::vector<ThemeData> _themeSettings;
};

// The countdown plate: the time left to the event's finish, redrawn once a second of real time, the plate as
// wide as its text. A missing text or plate ends the countdown without its finish callback. The countdown
// goes on while the plate is hidden, as under a screen that covers the menu for a while, so that the plate
// shows the time left when it shows again; it ends with the plate.
class LiveOpsBannerTimer : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsBannerTimer>& type);

  void Subscribe(Action onTimerFinished) { _finishTimerCallback = std::move(onTimerFinished); }
  void Unsubscribe() { _finishTimerCallback = nullptr; }
  void StartTimer(DateTime finishDate);
  void StopTimer();
  void HideTimer();

 protected:
  void OnDestroyed() override { StopTimer(); }

 private:
  Routine CountDown();
  // False when the text or a plate is missing.
  bool Redraw();
  void EndCountDown(bool finished);

  DateTime _finishTime;
  Action _finishTimerCallback;
  Connection _languageChanged;

  Ref<Text> TimerText;
  Ref<plumbay::LocalizedFont> LocalizedFont;
  Ref<RectTransform> RootRt;  // The whole plate.
  Ref<RectTransform> TextRt;
  float AdditionalWidth = 0;  // Canvas units of plate beyond the text.
  RoutineScope _countdown;    // Last, so that it stops before the members that it uses go.
};

class LiveOpsBannerButtonBase : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsBannerButtonBase>& type);

  void Subscribe(Action callback);
  void Unsubscribe();
  virtual void OnHideBanner() {}

 protected:
  virtual void OnSubscribe() = 0;
  virtual void OnUnsubscribe() = 0;
  virtual void OnLanguageChanged() = 0;
  void OnClick() const {
    if (_clickCallback) _clickCallback();
  }

  Action _clickCallback;
  Connection _clicked;
  Connection _languageChanged;

  bool _isNoVisual = false;  // No label or colours to manage.
  Ref<Button> ActiveButton;
  Ref<Image> ActiveButtonBackground;
  Ref<Text> ActiveButtonText;
  Ref<SceneObject> ActiveButtonObject;
};

class LiveOpsBannerButtonDefault : public LiveOpsBannerButtonBase {
 public:
  static void Describe(TypeBuilder<LiveOpsBannerButtonDefault>& type);

  void SetStateActive() { SetLook(true, true, true); }
  void SetStateStubWin() { SetLook(false, false, false); }
  void SetStateStubLose() { SetLook(false, true, true); }
  void OnHideBanner() override;

 protected:
  void OnSubscribe() override {}
  void OnUnsubscribe() override {}
  void OnLanguageChanged() override;

 private:
  void SetLook(bool interactable, bool background, bool next);

  Ref<LiveOpsMultiTextButtonTwoStates> ActiveButtonTextLocalized;
  std::string ColorKeyPlay = "lo_in_banner_btn_text_play";  // Theme keys of the label's colour.
  std::string ColorKeyDone = "lo_in_banner_btn_text_done";
};

// The root of every event's banner view, made for one event.
class LiveOpsBannerVcBase : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsBannerVcBase>& type);

  // Only the first call counts.
  void Initialize(Ref<plumbay::LiveOpsController> controller, int eventId);
  void Subscribe(Action onBannerClick, Action onTimerFinished);
  void Unsubscribe();
  void StartTimer();
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  int EventId() const { return _eventId; }

 protected:
  virtual void OnInitialize() = 0;
  virtual void OnSubscribe() = 0;
  virtual void OnUnsubscribe() = 0;
  std::shared_ptr<LiveOpsEvent> CurrentEvent() const;

  Ref<LiveOpsBannerTimer> Timer;
  Ref<plumbay::CanvasGroup> CanvasGroup;  // Its own object's when unset.
  Ref<plumbay::LiveOpsController> LiveOpsController;
  Action BannerClick;

 private:
  bool _isSubscribed = false;
  int _eventId = 0;
};

class LiveOpsBannerVcDefault : public LiveOpsBannerVcBase {
 public:
  static void Describe(TypeBuilder<LiveOpsBannerVcDefault>& type);

  // The look follows the current event: active while it runs, a stub once it is won or lost.
  void ShowBanner() override;
  void HideBanner() override;

 protected:
  void OnInitialize() override {}
  void OnSubscribe() override;
  void OnUnsubscribe() override;

 private:
  Ref<LiveOpsBannerButtonDefault> Button;  // NOLINT(readability-identifier-naming): a template field.
};

// The event banner's own way in: grows from half size past full and back (0.5, 1.05, 1) while it fades in;
// fades out. On real time.
class LiveOpsBannerAnimation : public IBannerAnimation {
 public:
  static constexpr float DefaultSeconds = 0.3F;

  LiveOpsBannerAnimation(Ref<SceneObject> banner, Ref<plumbay::CanvasGroup> canvasGroup,
                         float showSeconds = DefaultSeconds, float hideSeconds = DefaultSeconds);
  void Show(bool animated, Action callback) override;
  void Hide(bool animated, Action callback) override;
  void DoFinalize() override;

 private:
  void OnShown();
  void OnHidden();
  void Complete();

  float _showAnimationTime;
  float _hideAnimationTime;
  Ref<SceneObject> _banner;
  Ref<plumbay::CanvasGroup> _canvasGroup;
  Action _callback;
  Tween _sequence;
};

// The widget a host screen places on its canvas, from the game's own template. It shows the current event's
// banner view and keeps it in step with the event. Without a controller every call is inert and the state
// stays Hidden.
class LiveOpsBanner : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsBanner>& type);

  // Once the controller exists; a null animation takes the default one.
  void Initialize(std::shared_ptr<IBannerAnimation> bannerAnimation = nullptr);
  void Show();
  void Subscribe();
  void Unsubscribe();
  void Hide();

  LiveOpsBannerState State() const { return _state; }
  bool IsBannerActive() const { return _state == LiveOpsBannerState::Active; }
  bool IsBannerVisible() const;
  Ref<SceneObject> GetRoot() const;
  const Ref<plumbay::CanvasGroup>& GetCanvasGroup() const { return _canvasGroup; }
  // Throws std::out_of_range for a state other than Hidden and Active.
  void SetBannerState(LiveOpsBannerState state, bool animated, Action callback = nullptr);
  // What the start screen asks whether an ended event owes its finish popup; none without a controller.
  std::shared_ptr<IStartScreenPopupProvider> StartScreenPopupProvider() const {
    return _startScreenPopupProvider;
  }

 protected:
  void OnDestroyed() override { Unsubscribe(); }
  void OnFocusChanged(bool hasFocus) override;

 private:
  void InternalSubscribe();
  void InternalUnsubscribe();
  void UpdateBannerState();
  bool TryCreateBanner(const Ref<LiveOpsBannerVcBase>& bannerTemplate);
  void DestroyBanner();
  void HideView();
  void OnBannerClick();
  void OnFinishTimer();
  void OnFinishPopupClosed(const Action& closed);
  void Fail(const std::string& message);

  Ref<SceneObject> _rootBannerObject;  // Its own object when unset.
  Ref<plumbay::CanvasGroup> _canvasGroup;
  Ref<plumbay::LiveOpsController> _liveOpsController;
  std::shared_ptr<ILiveOpsUiAdapter> _adapter;
  std::shared_ptr<IBannerAnimation> _animation;
  std::shared_ptr<LiveOpsStartScreenPopupProvider> _startScreenPopupProvider;
  Ref<LiveOpsBannerVcBase> _eventBannerVc;
  bool _isLiveOpsInitialized = false;
  bool _isShown = false;
  bool _isBannerShown = false;
  bool _isSubscribed = false;
  bool _isNeedUpdate = false;
  LiveOpsBannerState _state = LiveOpsBannerState::None;
  std::vector<Connection> _controllerEvents;  // While listening to the controller.
};

}  // namespace plumbay
