// The month's cup, lifted out of the calendar once every day of the month is won. The cup starts exactly
// over the calendar's own, flies and grows into its place while it turns from the locked to the won colour,
// and the background, rays, flares, texts and the collect button fade in with confetti. It can be closed only
// once all that is over; the back key does nothing until then. The window is its own show animation.
#pragma once

#include <array>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/render/components/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "modules/core/context/service.h"
#include "modules/dailychallenge/calendar/daily_challenge_calendar_records.h"
#include "modules/dailychallenge/widgets/daily_challenge_toast.h"
#include "modules/ui/windows/window_view_controller.h"

namespace plumbay {

class DailyChallengeCupImage;
class DailyChallengeSoundController;
class ILocalizationController;
class ToastController;

class DailyChallengeCupWindowSettings {
 public:
  DailyChallengeCupWindowSettings() = default;
  DailyChallengeCupWindowSettings(DateTime month, std::array<Vector2, 2> cupRectCorners, Action onHideCup,
                                  Action onCloseWindow)
      : Month(month),
        CupRectCorners(cupRectCorners),
        OnHideCup(std::move(onHideCup)),
        OnCloseWindow(std::move(onCloseWindow)) {}

  DateTime Month;
  // Viewport points: lower left and upper right of the calendar's cup.
  std::array<Vector2, 2> CupRectCorners{};
  Action OnHideCup;  // The calendar hides its own cup.
  Action OnCloseWindow;

  // Seconds.
  float CupShowCupMovingDuration() const { return _cupMoving; }
  void SetCupShowCupMovingDuration(float seconds) { _cupMoving = seconds; }
  float CupShowBackFadeDuration() const { return _backFade; }
  void SetCupShowBackFadeDuration(float seconds) { _backFade = seconds; }
  float CupShowScreenElementsMovingDelay() const { return _elementsDelay; }
  void SetCupShowScreenElementsMovingDelay(float seconds) { _elementsDelay = seconds; }
  float CupShowScreenElementsMovingDuration() const { return _elementsMoving; }
  void SetCupShowScreenElementsMovingDuration(float seconds) { _elementsMoving = seconds; }

 private:
  float _cupMoving = 0.6F;
  float _backFade = 0.4F;
  float _elementsDelay = 0.4F;
  float _elementsMoving = 0.6F;
};

class DailyChallengeCupWindow : public AbstractWindowViewController,
                                public IShowAnimation,
                                public IOpen<DailyChallengeCupWindowSettings> {
 public:
  static void Describe(TypeBuilder<DailyChallengeCupWindow>& type);

  std::string ScreenId() const override { return "dc_get_award"; }
  void Open(const DailyChallengeCupWindowSettings& settings) override { _settings = settings; }
  void PlayShow(Action showLogic, Action onComplete) override;

  bool CanBeClosed() const { return _canBeClosed; }
  void NextLevel();
  void OnBack();
  void CloseAllParticles();

 private:
  void OnInit() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void ShowLogic(Action onComplete) override;
  void HideLogic(Action onComplete) override;
  void OnOrientationChanged(MirelScreenOrientation orientation) override;
  void ApplyLocalization(const std::string& languageCode) override;
  void OnDestroyed() override;

  Routine WinAnimation(Action onComplete);
  void UnlockClose();
  void SetRectByCorners(RectTransform& rect, const std::array<Vector2, 2>& corners) const;
  std::string GetLocalization(std::string_view key) const;
  bool IsArabic() const;
  void SetWindowCanvasesEnabled(bool enabled);
  void OnToastRequest(DailyChallengeToastType kind);

  Ref<RectTransform> _content;
  Ref<Button> _buttonCollect;
  Ref<ParticleSystem> _particlesConfetti;
  std::vector<Ref<ParticleSystem>> _particlesFlares;
  Ref<DailyChallengeCupImage> _dailyChallengeCupImage;
  Ref<Image> _cupImage;
  Ref<RectTransform> _cupRect;
  Ref<CanvasGroup> _background;
  std::vector<Ref<Canvas>> _windowCanvases;
  Ref<Text> _title, _description;
  Ref<CanvasGroup> _buttonGroup;
  Ref<SceneObject> _raysParent;
  std::vector<Ref<CanvasGroup>> _flares;
  Ref<ToastController> _toastControllerTemplate;

  DailyChallengeCupWindowSettings _settings;
  Service<DailyChallengeSoundController> _soundController;
  Service<ILocalizationController> _localizationController;
  Ref<RectTransform> _rootCanvas;
  std::vector<Ref<Image>> _rays;
  DailyChallengeToast _toast{
      DailyChallengeAnalytics::ToastScreen::cup,
      {.Reachable = "dc_win_toast_description", .Offline = "dc_win_toast_offline_description"}};
  RoutineHandle _fadeParticlesRoutine;
  bool _canBeClosed = false;
  bool _needToShowToastAfterSubscribe = false;
  Sequence _sequence;
};

}  // namespace plumbay
