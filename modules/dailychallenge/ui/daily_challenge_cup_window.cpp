/*
 * Plays the winning show of a month's cup and then lets the player close the window. PlayShow
 * locks closing, writes the texts, asks the cup image to load the month and starts WinAnimation,
 * which lays the cup over the calendar's own and builds one timed sequence. Callbacks in that
 * sequence start the confetti, report the show as complete and, last, unlock closing. HideLogic
 * ends whatever still runs and puts the rays back to transparent for the next show. Toast requests
 * that come before the window is subscribed wait in a flag, which OnSubscribe serves a frame
 * later.
 */
#include "modules/dailychallenge/ui/daily_challenge_cup_window.h"

#include "engine/base/format.h"
#include "engine/base/type_table.h"
#include "modules/core/application/application_utils.h"
#include "modules/core_graphics/arabic_support.h"
#include "modules/dailychallenge/analytics/daily_challenge_analytics.h"
#include "modules/dailychallenge/controller/daily_challenge_context.h"
#include "modules/dailychallenge/daily_challenge_constants.h"
#include "modules/dailychallenge/sounds/daily_challenge_sound_controller.h"
#include "modules/dailychallenge/themes/daily_theme_keys.h"
#include "modules/dailychallenge/ui/daily_challenge_confetti.h"
#include "modules/dailychallenge/ui/daily_challenge_cup_image.h"
#include "modules/dailychallenge/widgets/daily_challenge_ui_utils.h"
#include "modules/localization/localization_controller.h"
#include "modules/themes/theme_manager.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/ui_elements/toast/toast_controller.h"

namespace plumbay {
namespace {

// Every eased step of the show takes this ease; the ray and flare fades are linear.
constexpr Ease ShowEase = Ease::InOutCubic;

// A key without a colour in the theme gives white, so callers can use the result without a check.
Color Themed(DailyThemeColorKey key) { return ThemeManager::GetColorStatic(key).value_or(Color::White()); }

}  // namespace

// The confetti is optional and is checked for null before it is played or stopped, and the
// optional lists are simply walked, so an empty one does nothing. Required fields such as the
// title and the button are used without a check.
void DailyChallengeCupWindow::Describe(TypeBuilder<DailyChallengeCupWindow>& type) {
  type.Base<AbstractWindowViewController>()
      .Field("content", &DailyChallengeCupWindow::_content)
      .Field("buttonCollect", &DailyChallengeCupWindow::_buttonCollect)
      .OptionalField("particlesConfetti", &DailyChallengeCupWindow::_particlesConfetti)
      .OptionalField("particlesFlares", &DailyChallengeCupWindow::_particlesFlares)
      .Field("dailyChallengeCupImage", &DailyChallengeCupWindow::_dailyChallengeCupImage)
      .Field("cupImage", &DailyChallengeCupWindow::_cupImage)
      .Field("cupRect", &DailyChallengeCupWindow::_cupRect)
      .Field("background", &DailyChallengeCupWindow::_background)
      .OptionalField("windowCanvases", &DailyChallengeCupWindow::_windowCanvases)
      .Field("title", &DailyChallengeCupWindow::_title)
      .Field("description", &DailyChallengeCupWindow::_description)
      .Field("buttonGroup", &DailyChallengeCupWindow::_buttonGroup)
      .Field("raysParent", &DailyChallengeCupWindow::_raysParent)
      .OptionalField("flares", &DailyChallengeCupWindow::_flares)
      .OptionalField("toastControllerTemplate", &DailyChallengeCupWindow::_toastControllerTemplate);
}

void DailyChallengeCupWindow::OnInit() {
  // The canvases stay off until WinAnimation has put the cup in its starting place; otherwise the
  // window would be seen half prepared.
  SetWindowCanvasesEnabled(false);
  _localizationController = DailyChallengeContext::GetInstance<ILocalizationController>();
  _soundController = DailyChallengeContext::GetInstance<DailyChallengeSoundController>();
  _rays = _raysParent->GetComponentsInChildren<Image>();
  const Color rays = Themed(DailyThemeColorKey::win_screen_rays_color);
  // The theme's colour with zero alpha: WinAnimation fades the alpha alone, so the hue has to be
  // right beforehand.
  for (const Ref<Image>& ray : _rays) ray->SetColor(rays.WithAlpha(0));
  // With another kind of manager _rootCanvas stays null, and SetRectByCorners then changes the
  // anchors but leaves position and size as they are.
  if (const auto* manager = dynamic_cast<const WindowsManager*>(_manager.Get()))
    _rootCanvas = manager->Owner().GetComponent<RectTransform>();
  // The texts and the click sound are handed over as callbacks, so the toast's texts pass through
  // GetLocalization when it asks for them, not now.
  _toast.Bind(
      *this, _toastControllerTemplate, _content,
      [this](std::string_view key) { return GetLocalization(key); },
      [this] {
        if (_soundController) _soundController->PlaySound(DailyChallengeSoundType::Click);
      });
}

void DailyChallengeCupWindow::OnSubscribe() {
  _buttonCollect->Clicked.Add(this, &DailyChallengeCupWindow::NextLevel);
  // The back key is swallowed until the show is over.
  _manager->SetOnEscape([] {});
  // The flag tells that a toast is due but not which kind; the kind is chosen anew from the
  // connection a frame later, when it may have changed.
  if (_needToShowToastAfterSubscribe) {
    // The lambda captures nothing and takes the window as a parameter: parameters are kept in the
    // routine's frame, while captures would be gone with the temporary lambda at the first wait.
    StartRoutine([](Ref<DailyChallengeCupWindow> self) -> Routine {
      co_await NextFrame();
      if (!self || !self->_needToShowToastAfterSubscribe) co_return;
      // Cleared before the request, because OnToastRequest sets it again if the window has been
      // unsubscribed during the wait.
      self->_needToShowToastAfterSubscribe = false;
      self->OnToastRequest(ApplicationUtils::IsInternetConnection() ? DailyChallengeToastType::error
                                                                    : DailyChallengeToastType::offline);
    }(Ref<DailyChallengeCupWindow>(this)));
  }
}

// Takes away whichever back key handler is set by now, the swallowing one or the one from
// UnlockClose.
void DailyChallengeCupWindow::OnUnsubscribe() {
  _buttonCollect->Clicked.RemoveAll(this);
  _manager->SetOnEscape(nullptr);
}

// A press before the show is over makes the click sound, but OnBack then stops at _canBeClosed.
void DailyChallengeCupWindow::NextLevel() {
  if (_soundController) _soundController->PlaySound(DailyChallengeSoundType::Click);
  OnBack();
}

void DailyChallengeCupWindow::OnBack() {
  if (_canBeClosed) _manager->Back();
}

// Stop ends the emission and Clear removes the particles already out, which would otherwise live
// on to the end of their time.
void DailyChallengeCupWindow::CloseAllParticles() {
  if (_particlesConfetti) {
    _particlesConfetti->Stop();
    _particlesConfetti->Clear();
  }
  for (const Ref<ParticleSystem>& flare : _particlesFlares) {
    flare->Stop();
    flare->Clear();
  }
}

void DailyChallengeCupWindow::SetRectByCorners(RectTransform& rect,
                                               const std::array<Vector2, 2>& corners) const {
  // The anchors come first, since position and size are measured from them. With both at the
  // centre, the size delta is the size itself.
  rect.SetAnchors({{0.5F, 0.5F}, {0.5F, 0.5F}});
  if (!_rootCanvas) return;
  const DailyChallengeUiUtils::RectPlacement placement =
      DailyChallengeUiUtils::SetRectByCorners(corners, *_rootCanvas);
  rect.SetAnchoredPosition(placement.AnchoredPosition);
  rect.SetSizeDelta(placement.SizeDelta);
}

bool DailyChallengeCupWindow::IsArabic() const {
  return _localizationController && _localizationController->IsArabic();
}

// Without a controller the key itself is shown. Arabic text is shaped here, so callers must not
// shape it again.
std::string DailyChallengeCupWindow::GetLocalization(std::string_view key) const {
  if (!_localizationController) return std::string(key);
  const std::string text = _localizationController->GetValueByKey(key);
  return IsArabic() ? ArabicSupport::Fix(text, false, _localizationController->UseHindu()) : text;
}

void DailyChallengeCupWindow::SetWindowCanvasesEnabled(bool enabled) {
  for (const Ref<Canvas>& canvas : _windowCanvases) canvas->SetEnabled(enabled);
}

void DailyChallengeCupWindow::ShowLogic(Action onComplete) {
  // Removed before it is added, so showing the window again does not leave two handlers and two
  // toasts for one request.
  _dailyChallengeCupImage->ToastRequest.RemoveAll(this);
  _dailyChallengeCupImage->ToastRequest.Add(this, &DailyChallengeCupWindow::OnToastRequest);
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
  _toast.SetAvailable(true);
}

// The order matters: showLogic runs before the picture is requested, so that the listener for
// toast requests is in place when the load reports a problem.
void DailyChallengeCupWindow::PlayShow(Action showLogic, Action onComplete) {
  _canBeClosed = false;
  SetWindowCanvasesEnabled(false);

  const DateTime month = _settings.Month;
  // The month picks the key and the year fills the text found there: March 2024 reads
  // month_03_year_in_sentence and puts 2024 into it. The result then goes into the description's
  // own pattern.
  std::string monthText = _localizationController
                              ? Format(_localizationController->GetValueByKey(
                                           Format("month_{0:00}_year_in_sentence", month.Month())),
                                       month.Year())
                              : "";
  std::string description =
      _localizationController
          ? Format(_localizationController->GetValueByKey("dc_complete_reward"), monthText)
          : "";
  // Shaped once the sentence is whole; the month text is put in unshaped, so no part is shaped
  // twice.
  if (IsArabic()) description = ArabicSupport::Fix(description, true, _localizationController->UseHindu());
  _description->SetText(description);
  // The window is mirrored in Arabic; the description is turned back to read.
  _description->Owner().SetLocalScale({IsArabic() ? -1.0F : 1.0F, 1, 1});
  _title->SetText(GetLocalization("dc_cup_title"));

  DailyChallengeConfetti::SetAlpha(_particlesConfetti, 1);
  if (showLogic) showLogic();
  // The locked tint is set before the load, so a picture that arrives at once already has the
  // colour the flight starts from.
  _dailyChallengeCupImage->SetColor(Themed(DailyThemeColorKey::cup_locked));
  _dailyChallengeCupImage->LoadCupSprite(month);
  StartRoutine(WinAnimation(std::move(onComplete)));
}

// Makes everything that fades in transparent and places the cup before the wait, then builds the
// sequence from the durations in the settings.
Routine DailyChallengeCupWindow::WinAnimation(Action onComplete) {
  const Color start = Themed(DailyThemeColorKey::cup_locked);
  const Color end = Themed(DailyThemeColorKey::cup_unlocked);
  _title->SetColor(Themed(DailyThemeColorKey::win_screen_title_text_color).WithAlpha(0));
  _description->SetColor(Themed(DailyThemeColorKey::win_screen_description_text_color).WithAlpha(0));
  _background->SetAlpha(0);
  _buttonGroup->SetAlpha(0);
  for (const Ref<CanvasGroup>& flare : _flares) flare->SetAlpha(0);
  RectTransform& cup = _cupImage->Rectangle();
  SetRectByCorners(cup, _settings.CupRectCorners);
  // The cup's target place and size are read from _cupRect after this wait, not before it.
  co_await EndOfFrame();

  // Dropped without completing, so that callbacks of an earlier show, UnlockClose among them, do
  // not run in this one.
  _sequence.Kill();
  const DailyChallengeCupWindowSettings& timing = _settings;
  const float moving = timing.CupShowCupMovingDuration();
  const float elementsDelay = timing.CupShowScreenElementsMovingDelay();
  const float elements = timing.CupShowScreenElementsMovingDuration();
  // The window is mirrored in Arabic; the cup is turned back, by its scale, since a negative width draws
  // nothing.
  cup.Owner().SetLocalScale({IsArabic() ? -1.0F : 1.0F, 1, 1});
  const Vector2 targetSize = _cupRect->Size();
  Sequence sequence = Tweens::NewSequence(this);
  // With the default settings the cup moves from 0 to 0.6 s, the background fades until 0.4 s and
  // the rays, flares, texts and button until 0.6 s. Confetti and onComplete come at 0.4 s, and
  // closing is unlocked at 0.4 + 0.6 = 1 s.
  sequence.Insert(0, cup.AnchoredMoveTo(_cupRect->AnchoredPosition(), moving).SetEase(ShowEase))
      .Insert(0, cup.SizeDeltaTo(targetSize, moving).SetEase(ShowEase))
      .Insert(0, _background->FadeTo(1, timing.CupShowBackFadeDuration()).SetEase(ShowEase))
      .Insert(0, Tweens::Value<Color>(this, start, end, moving,
                                      [image = _cupImage](Color color) {
                                        // The image is held by reference and checked, since it may
                                        // be destroyed while the colour still changes.
                                        if (image) image->SetColor(color);
                                      })
                     .SetEase(ShowEase))
      .InsertCallback(elementsDelay, [this] {
        if (_particlesConfetti) {
          _particlesConfetti->Owner().SetActive(true);
          _particlesConfetti->Play();
        }
        // A fade left from an earlier show would end in CloseAllParticles and cut this show's
        // confetti short.
        _fadeParticlesRoutine.Stop();
        _fadeParticlesRoutine = StartRoutine(DailyChallengeConfetti::Fade(
            _particlesConfetti, DailyChallengeConfetti::PauseSeconds, DailyChallengeConfetti::FadeSeconds,
            Guarded(this, [this] { CloseAllParticles(); })));
      });
  // The rays stop at the theme's own alpha rather than at 1, so they stay as faint as the theme
  // wants them.
  const float raysAlpha = Themed(DailyThemeColorKey::win_screen_rays_color).a;
  for (const Ref<Image>& ray : _rays)
    sequence.Insert(0, ray->FadeTo(raysAlpha, elements).SetEase(Ease::Linear));
  for (const Ref<CanvasGroup>& flare : _flares)
    sequence.Insert(0, flare->FadeTo(1, elements).SetEase(Ease::Linear));
  sequence.Insert(0, _title->FadeTo(1, elements).SetEase(ShowEase))
      .Insert(0, _description->FadeTo(1, elements).SetEase(ShowEase))
      .Insert(0, _buttonGroup->FadeTo(1, elements).SetEase(ShowEase))
      .InsertCallback(elementsDelay + elements, [this] { UnlockClose(); })
      .InsertCallback(elementsDelay, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
      });
  _sequence = sequence;
  // The cup already lies over the calendar's, so it is made visible first and the calendar's is
  // hidden last; the other way round there could be a moment with no cup at all.
  _dailyChallengeCupImage->SetCupObjectActive(true);
  if (_soundController) _soundController->PlaySound(DailyChallengeSoundType::CupScreenAnimation);
  SetWindowCanvasesEnabled(true);
  if (_settings.OnHideCup) _settings.OnHideCup();
}

// Replaces the handler that swallows the back key. A window that is not subscribed leaves the
// manager's handler alone.
void DailyChallengeCupWindow::UnlockClose() {
  _canBeClosed = true;
  if (IsSubscribed()) _manager->SetOnEscape(Guarded(this, [this] { OnBack(); }));
}

void DailyChallengeCupWindow::HideLogic(Action onComplete) {
  // Completed rather than dropped, so the fades reach their end values. The fade routine and the
  // particles are stopped further down, after this, so that nothing the sequence started outlives
  // the hide.
  _sequence.Kill(Finish::Complete);
  // The listener goes before the picture is cleared, so a window on its way out gets no more toast
  // requests.
  _dailyChallengeCupImage->ToastRequest.RemoveAll(this);
  _dailyChallengeCupImage->ClearCupSprite();
  if (_settings.OnCloseWindow) _settings.OnCloseWindow();
  _toast.StopTimer();
  AbstractWindowViewController::HideLogic(std::move(onComplete));
  _fadeParticlesRoutine.Stop();
  CloseAllParticles();
  const Color rays = Themed(DailyThemeColorKey::win_screen_rays_color);
  // OnInit does not run again for the next show, so the rays are made transparent here.
  for (const Ref<Image>& ray : _rays) ray->SetColor(rays.WithAlpha(0));
  _dailyChallengeCupImage->SetCupObjectActive(false);
}

void DailyChallengeCupWindow::OnOrientationChanged(MirelScreenOrientation orientation) {
  AbstractWindowViewController::OnOrientationChanged(orientation);
  CloseAllParticles();
  _toast.OnOrientationChanged();
}

void DailyChallengeCupWindow::ApplyLocalization(const std::string& languageCode) {
  AbstractWindowViewController::ApplyLocalization(languageCode);
  _toast.OnLanguageChange();
}

void DailyChallengeCupWindow::OnDestroyed() {
  // Without completing, unlike in HideLogic: a window being destroyed should not report a finished
  // show or start confetti.
  _sequence.Kill();
  _toast.StopTimer();
  AbstractWindowViewController::OnDestroyed();
}

// Availability is asked first, so a kind that cannot be shown leaves no flag behind for
// OnSubscribe.
void DailyChallengeCupWindow::OnToastRequest(DailyChallengeToastType kind) {
  if (!_toast.IsAvailable(kind)) return;
  if (!IsSubscribed()) {
    _needToShowToastAfterSubscribe = true;
    return;
  }
  _toast.Show(kind);
}

}  // namespace plumbay
