/*
 * Runs the result window: a star with rays above a scrolling column of widgets, with confetti on
 * the first showing. Store keeps the settings; ShowLogic then either builds the widgets and plays
 * the entrance or, when the window merely comes back, restores what was there. While it is open,
 * OnUpdate derives the edge gradients, the rays' alpha and the star's scale from the scroll
 * position. The collect button and the back key both end in NextLevel, whose flag lets PlayHide
 * play the fade out before the actual hide. The entrance, the widgets' rise and the hide are
 * separate sequences, and the window finishes them together when it hides, unloads or is
 * destroyed.
 */
#include "modules/dailychallenge/ui/daily_challenge_game_result_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/base/type_table.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_scope.h"
#include "engine/ui/layout/layout.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/core_graphics/arabic_support.h"
#include "modules/dailychallenge/controller/daily_challenge_app_state_sender.h"
#include "modules/dailychallenge/controller/daily_challenge_context.h"
#include "modules/dailychallenge/controller/daily_challenge_controller.h"
#include "modules/dailychallenge/sounds/daily_challenge_sound_controller.h"
#include "modules/dailychallenge/themes/daily_theme_keys.h"
#include "modules/dailychallenge/ui/daily_challenge_confetti.h"
#include "modules/dailychallenge/ui/layout/daily_challenge_win_screen_layout.h"
#include "modules/dailychallenge/widgets/daily_challenge_ui_utils.h"
#include "modules/localization/localization_controller.h"
#include "modules/localization/right_to_left/text_ext.h"
#include "modules/themes/theme_manager.h"
#include "modules/ui/screen/safe_area.h"

namespace plumbay {
namespace {

// Seconds.
constexpr float ForegroundFadeSeconds = 0.6F;
constexpr float RaysShowSeconds = 0.8F;
// Widgets enter one after another: the first starts at 0.6 s, the second at 0.8 s, the third at 1
// s, and the third has faded in by 1.6 s.
constexpr float WidgetsFirstDelay = 0.6F;
constexpr float WidgetsStagger = 0.2F;
constexpr float WidgetFadeSeconds = 0.6F;
constexpr float WidgetRiseSeconds = 0.3F;
constexpr float HideFadeSeconds = 0.4F;
// The hide itself comes at 0.8 s, twice the fade's length, so the faded screen stays for another
// 0.4 s.
constexpr float HideSeconds = 0.8F;
// Points.
constexpr float WidgetRise = 24;
constexpr float SpacerHeight = 24;
constexpr float TabletWidgetWidth = 375;
// The scrolled distance over which an edge gradient goes from clear to full.
constexpr float GradientFadePoints = 100;
// The star never shrinks below this as it passes under the column's top.
constexpr float LevelPreviewMinScale = 0.4F;
// A change of the rays' alpha smaller than this is not worth a redraw.
constexpr float RaysAlphaStep = 0.01F;

// The alpha counts as well as the hue: it is the brightness the rays have when they stand in their
// place.
Color RaysColor() {
  return ThemeManager::GetColorStatic(DailyThemeColorKey::win_screen_rays_color).value_or(Color::White());
}

}  // namespace

// The progress bar and the confetti may be missing and are checked before use; the optional lists
// may be empty.
void DailyChallengeGameResultScreen::Describe(TypeBuilder<DailyChallengeGameResultScreen>& type) {
  using Self = DailyChallengeGameResultScreen;
  type.Base<AbstractWindowViewController>()
      .Field("title", &Self::_title)
      .Field("description", &Self::_description)
      .Field("buttonCollect", &Self::_buttonCollect)
      .Field("particles", &Self::_particles)
      .OptionalField("progressBar", &Self::_progressBar)
      .Field("progressBarRect", &Self::_progressBarRect)
      .OptionalField("hiddenElements", &Self::_hiddenElements)
      .OptionalField("particlesConfetti", &Self::_particlesConfetti)
      .OptionalField("particlesFlares", &Self::_particlesFlares)
      .OptionalField("safeAreas", &Self::_safeAreas)
      .Field("scrollRect", &Self::_scrollRect)
      .Field("scrollLayoutGroup", &Self::_scrollLayoutGroup)
      .Field("windowParentRectTransform", &Self::_windowParentRectTransform)
      .Field("topGradientCanvasGroup", &Self::_topGradientCanvasGroup)
      .Field("bottomGradientCanvasGroup", &Self::_bottomGradientCanvasGroup)
      .Field("emptySpaceTemplate", &Self::_emptySpaceTemplate)
      .Field("levelPreviewFrame", &Self::_levelPreviewFrame)
      .OptionalField("rays", &Self::_rays)
      .Field("raysParentTransform", &Self::_raysParentTransform)
      .Field("levelPreviewTransform", &Self::_levelPreviewTransform)
      .Field("foregroundFadeImage", &Self::_foregroundFadeImage)
      .Field("contentSizeFitter", &Self::_contentSizeFitter)
      .OptionalField("dynamicEmptySpaces", &Self::_dynamicEmptySpaces)
      .OptionalField("widgetsDependentLayoutElements", &Self::_widgetsDependentLayoutElements);
}

int DailyChallengeGameResultScreen::PercentOf(float progress) {
  // Written as a negation so that a NaN, which fails every comparison, gives 0 too and does not
  // reach the cast to int.
  if (!(progress > 0)) return 0;
  // Rounded down, so 0.999 gives 99 and 100 appears just for a full bar; a progress of 1.2 is held
  // at 100.
  return std::clamp(static_cast<int>(std::floor(progress * 100)), 0, 100);
}

// Gives the alphas of the top and bottom gradients, or nothing when the content fits and there is
// nothing to scroll. Position 1 is the top. With a content of 1000 points, a viewport of 600 and
// position 0.95, the top gets 0.05 * 1000 / 100 = 0.5 and the bottom, far from its end, is held at
// 1.
std::optional<std::array<float, 2>> DailyChallengeGameResultScreen::CalculateScrollGradientsAlpha(
    float contentHeight, float viewportHeight, float position) {
  if (contentHeight <= viewportHeight) return std::nullopt;
  const float p = std::clamp(position, 0.0F, 1.0F);
  return std::array<float, 2>{std::clamp((1 - p) * contentHeight / GradientFadePoints, 0.0F, 1.0F),
                              std::clamp(p * contentHeight / GradientFadePoints, 0.0F, 1.0F)};
}

// Falls in a straight line to 0 over one unit, whichever way the rays moved: 0.25 units away gives
// 0.75, and 1 unit or more gives 0.
float DailyChallengeGameResultScreen::CalculateRaysAlpha(float startY, float currentY) {
  return 1 - std::min(std::abs(startY - currentY), 1.0F);
}

// The scale is the gap between the column's top and the frame's bottom less two thirds of the
// frame's height, held between 0.4 and 1. With the top at 10 and a height of 1.5, a bottom at 8
// gives 10 - 8 - 1 = 1, a bottom at 8.3 gives 0.7, and above 8.6 it stays at 0.4.
float DailyChallengeGameResultScreen::CalculateLevelPreviewScale(float topY, float frameBottomY,
                                                                 float frameHeight) {
  return std::clamp(topY - frameBottomY - (2 * frameHeight / 3), LevelPreviewMinScale, 1.0F);
}

void DailyChallengeGameResultScreen::OnInit() {
  _dailyChallengeController = DailyChallengeContext::GetInstance<DailyChallengeController>();
  _sender = DailyChallengeContext::GetInstance<IDailyChallengeAppStateSender>();
  _soundController = DailyChallengeContext::GetInstance<DailyChallengeSoundController>();
  _localizationProvider = DailyChallengeContext::GetInstance<ILocalizationController>();
  // Corner 1 is an upper one, so this is the height of the column's top edge in world space.
  // PlaceRaysOnStar reads it again once the layout has settled.
  _topScrollPosition = _windowParentRectTransform->WorldCorners()[1].y;
}

void DailyChallengeGameResultScreen::Store(
    std::shared_ptr<const DailyChallengeGameResultScreenSettings> settings, bool clearWidgets) {
  _settings = std::move(settings);
  // A window opened anew and closed by its manager does not lead to the calendar.
  _isOkButtonClicked = false;
  // UpdateWidgets appends to the lists, so without this the widgets of the earlier settings stay
  // in the column in front of the new ones.
  if (clearWidgets) ClearWidgets();
}

void DailyChallengeGameResultScreen::OnSubscribe() {
  _buttonCollect->Clicked.Add(this, &DailyChallengeGameResultScreen::NextLevel);
  // The handler outlives OnUnsubscribe and is taken away in HideLogic; in between, OnBack's own
  // check keeps the back key from doing anything.
  _manager->SetOnEscape(Guarded(this, [this] { OnBack(); }));
  for (const Ref<AbstractWidgetController>& widget : _widgetsList) widget->Subscribe();
}

void DailyChallengeGameResultScreen::OnUnsubscribe() {
  _buttonCollect->Clicked.RemoveAll(this);
  for (const Ref<AbstractWidgetController>& widget : _widgetsList) widget->Unsubscribe();
}

void DailyChallengeGameResultScreen::NextLevel() {
  // Set before Hide, because PlayHide reads it to choose between the animated and the immediate
  // way out.
  _isOkButtonClicked = true;
  if (_soundController) _soundController->PlaySound(DailyChallengeSoundType::Click);
  // Unsubscribed before the hide starts, so a second press during the animation does not hide the
  // window twice.
  Unsubscribe();
  Hide(/*beforePopup=*/false, /*playAnimation=*/true, nullptr);
}

void DailyChallengeGameResultScreen::OnBack() {
  if (IsSubscribed()) NextLevel();
}

std::array<Vector2, 2> DailyChallengeGameResultScreen::GetStarRectTransformCorners() const {
  return CornersOf(*_progressBarRect);
}

std::array<Vector2, 2> DailyChallengeGameResultScreen::CornersOf(const RectTransform& rect) const {
  const bool arabic = _localizationProvider && _localizationProvider->IsArabic();
  return DailyChallengeUiUtils::GetRectCorners(rect, nullptr, arabic);
}

// The corners are taken at the moment of the call, so they give the star's place as it is then.
// Without settings or a callback nothing happens.
void DailyChallengeGameResultScreen::OpenCalendarFromStar() const {
  if (_settings && _settings->OnOpenDailyChallengeCalendar)
    _settings->OnOpenDailyChallengeCalendar(GetStarRectTransformCorners());
}

// The names come from the templates in the settings, not from the copies in the column, so they
// can be had before the window is shown. No value means no settings were stored; an empty list
// means there are no widgets.
std::optional<std::vector<std::string>> DailyChallengeGameResultScreen::GetWidgetsForAnalytics() const {
  if (!_settings) return std::nullopt;
  std::vector<std::string> names;
  for (const Ref<AbstractWidgetController>& widget : _settings->Widgets)
    if (widget) names.push_back(widget->Owner().Name());
  return names;
}

void DailyChallengeGameResultScreen::CloseAllParticles() {
  if (_particlesConfetti) {
    _particlesConfetti->Stop();
    _particlesConfetti->Clear();
  }
  for (const Ref<ParticleSystem>& flare : _particlesFlares) {
    flare->Stop();
    flare->Clear();
  }
}

// The bar is filled before the window appears, so it does not show an old value. Completion is
// reported at once, without waiting for the entrance sequences.
void DailyChallengeGameResultScreen::PlayShow(Action showLogic, Action onComplete) {
  if (_progressBar && _settings) _progressBar->SetFillAmount(_settings->Progress);
  SetParticlesAlpha(1);
  if (showLogic) showLogic();
  if (onComplete) onComplete();
}

void DailyChallengeGameResultScreen::ShowLogic(Action onComplete) {
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
  // The flag is taken and cleared in one step, so one request gives one celebration and later
  // shows go to RestoreShown.
  if (std::exchange(_needPlayShowAnimation, false)) {
    ShowFirstTime();
  } else {
    RestoreShown();
  }
}

void DailyChallengeGameResultScreen::ShowFirstTime() {
  // PlayHide fades these to 0, so a window that is used again has to bring them back.
  for (const Ref<Graphic>& element : _hiddenElements) element->SetAlpha(1);
  KillShowSequence();
  _showSequence = Tweens::NewSequence(this);
  // The heights are computed two frames later, when the widgets added below have been through a
  // layout.
  StartRoutine(CallAfterFrames(2, [this] { UpdateDynamicEmptySpace(); }));
  const bool fade = _settings && _settings->NeedFadeOnStart;
  // The cover starts opaque and clears over 0.6 s when the settings ask for it; otherwise it is
  // transparent from the start.
  _foregroundFadeImage->SetAlpha(fade ? 1 : 0);
  if (fade) _showSequence.Insert(0, _foregroundFadeImage->FadeTo(0, ForegroundFadeSeconds));

  const bool particles = _settings && _settings->NeedParticles;
  _particles->SetActive(particles);
  StartParticleFade(DailyChallengeConfetti::PauseSeconds, DailyChallengeConfetti::FadeSeconds);
  if (particles && _soundController) _soundController->PlaySound(DailyChallengeSoundType::CupScreenAnimation);

  const Color rays = RaysColor();
  // UpdateRaysAlpha writes a colour when its result differs from this value. While the rays stand
  // in their place the result is 1, so the fade started below is left to run undisturbed.
  _cachedRaysAlpha = 1;
  for (const Ref<Image>& ray : _rays) {
    ray->SetColor(rays.WithAlpha(0));
    _showSequence.Insert(0, ray->ColorTo(rays, RaysShowSeconds));
  }
  // The widgets have to exist first: the entrance walks the list filled here.
  if (_settings) UpdateWidgets(*_settings);
  ShowWidgetsAnimation();

  // The column settles over the next frames; the rays wait for the star's place.
  _raysParentStartPositionY = _raysParentTransform->Owner().Position().y;
  // Done twice: if the column still moves between the second and the third frame, the later call
  // corrects the star's place and the heights measured from it.
  StartRoutine(CallAfterFrames(2, [this] { PlaceRaysOnStar(); }));
  StartRoutine(CallAfterFrames(3, [this] { PlaceRaysOnStar(); }));
}

// Sets the reference points for the rest of the window's life: the height at which the rays are at
// full alpha, the column's top for the star's scale, and the place PlayHide may return the star
// to.
void DailyChallengeGameResultScreen::PlaceRaysOnStar() {
  _topScrollPosition = _windowParentRectTransform->WorldCorners()[1].y;
  const Vector3 star = _levelPreviewTransform->Owner().Position();
  _raysParentTransform->Owner().SetPosition(star);
  _startStarPosition = star;
  _raysParentStartPositionY = _raysParentTransform->Owner().Position().y;
}

// A window above this one has closed: no second celebration.
void DailyChallengeGameResultScreen::RestoreShown() {
  // PlayHide switched the layout group off, and without it the column would not be arranged again.
  _scrollLayoutGroup->SetEnabled(true);
  Owner().SetActive(true);
  // HideLogic hid the widgets; their handlers then recompute the spacers and the layout.
  for (const Ref<AbstractWidgetController>& widget : _widgetsList) widget->Show();
  _particles->SetActive(false);
  Owner().SetAsLastSibling();
}

// Adds copies of the settings' widgets to the column, hidden and transparent, with a spacer below
// each one but the last entry. ShowWidgetsAnimation then brings them in.
void DailyChallengeGameResultScreen::UpdateWidgets(const DailyChallengeGameResultScreenSettings& settings) {
  const Ref<SceneObject> content(&_scrollRect->Content()->Owner());
  bool anyOnShow = false;
  for (size_t i = 0; i < settings.Widgets.size(); ++i) {
    if (!settings.Widgets[i]) continue;
    const Ref<AbstractWidgetController> widget =
        Instantiate(settings.Widgets[i], ScreenUtils::IsTablet() ? MakeTabletWidgetRow(content) : content);
    widget->Init();
    // The call stands on the left of the or, so each widget is asked even after one has already
    // said yes.
    anyOnShow = widget->GetWidgetStateOnShow() || anyOnShow;
    // Hidden before the handlers are connected, so that this step does not run the layout code on
    // a list that is still being filled.
    widget->Hide();
    if (const Ref<CanvasGroup> group = widget->Group()) group->SetAlpha(0);
    widget->OnShow.Add(this, &DailyChallengeGameResultScreen::OnWidgetStateChanged);
    widget->OnHide.Add(this, &DailyChallengeGameResultScreen::OnWidgetStateChanged);
    if (ScreenUtils::IsTablet()) {
      Ref<LayoutElement> element = widget->GetComponent<LayoutElement>();
      if (!element) element = widget->Owner().AddComponent<LayoutElement>();
      const Insets& padding = _scrollLayoutGroup->Padding();
      // The card's width less the column's padding: with 16 points on either side, 375 - 32 = 343.
      element->SetPreferredWidth(TabletWidgetWidth - padding.Left - padding.Right);
      element->SetFlexibleWidth(-1);
    }
    // Three widgets get two spacers. A null entry adds neither widget nor spacer, so spacer i
    // stays the one below widget i, which OnWidgetStateChanged relies on.
    if (i + 1 < settings.Widgets.size()) {
      const Ref<LayoutElement> spacer = Instantiate(_emptySpaceTemplate, content);
      spacer->SetPreferredHeight(SpacerHeight);
      _emptySpaces.push_back(spacer);
    }
    _widgetsList.push_back(widget);
  }
  // The answers collected above are used, not the widgets' active state, because they have all
  // just been hidden.
  UpdateWidgetLayout(anyOnShow);
  RebuildContent();
}

// The column stretches its rows across a tablet's width; a widget keeps a card's width in the middle of a row
// of its own, which is as high as the widget and has no height while the widget hides.
Ref<SceneObject> DailyChallengeGameResultScreen::MakeTabletWidgetRow(const Ref<SceneObject>& content) {
  const Ref<SceneObject> row = SceneObject::Create("WidgetRow", content);
  row->AddComponent<RectTransform>();
  const Ref<HorizontalLayoutGroup> layout = row->AddComponent<HorizontalLayoutGroup>();
  layout->SetChildAlignment(Alignment::Top);
  // The row takes over the widget's size but does not stretch it, so the preferred width set by
  // UpdateWidgets holds.
  for (const Axis axis : {AxisX, AxisY}) {
    layout->SetControlsChildSize(axis, true);
    layout->SetExpandsChildren(axis, false);
  }
  // Kept so that ClearWidgets can destroy it; destroying the widget alone would leave an empty row
  // in the column.
  _widgetRows.push_back(row);
  return row;
}

void DailyChallengeGameResultScreen::ShowWidgetsAnimation() {
  // Off until the entrance completes: the rise runs to places read once below, and a rotation in
  // between would move them.
  if (_dailyChallengeController) _dailyChallengeController->DisableAutorotation();
  // Dropped without completing, because the old sequence's completion would switch autorotation on
  // again right after the line above.
  KillWidgetShowSequence();
  Sequence sequence = Tweens::NewSequence(this);
  for (size_t k = 0; k < _widgetsList.size(); ++k) {
    const Ref<AbstractWidgetController>& widget = _widgetsList[k];
    // Shown before its place is read below, so that the layout already counts it.
    widget->Show();
    const float at = WidgetsFirstDelay + (WidgetsStagger * static_cast<float>(k));
    if (const Ref<CanvasGroup> group = widget->Group())
      sequence.Insert(at, group->FadeTo(1, WidgetFadeSeconds).From(0));
    if (const Ref<RectTransform> parent = widget->ContentParent()) {
      // The widget starts 24 points below its place and rises in 0.3 s, while its fade takes 0.6
      // s, so it stands still for the second half of the fade.
      const Vector2 place = parent->AnchoredPosition();
      sequence.Insert(at,
                      parent->AnchoredMoveTo(place, WidgetRiseSeconds).From(place - Vector2(0, WidgetRise)));
    }
  }
  // This also runs when the sequence is killed with completion, which is how a window closed
  // during the entrance gives autorotation back.
  sequence.OnComplete(Guarded(this, [this] {
    if (_dailyChallengeController) _dailyChallengeController->EnableAutorotation();
  }));
  _widgetShowSequence = sequence;
}

// Goes over the entire list again on any change. A spacer follows the widget above it: with the
// second of three hidden, its spacer goes too and the first one alone parts the other two. The
// last widget has no spacer, hence the bound check.
void DailyChallengeGameResultScreen::OnWidgetStateChanged() {
  bool any = false;
  for (size_t i = 0; i < _widgetsList.size(); ++i) {
    const bool active = _widgetsList[i]->Owner().IsActiveSelf();
    any = any || active;
    if (i < _emptySpaces.size()) _emptySpaces[i]->Owner().SetActive(active);
  }
  // The empty spaces first learn whether there are widgets, then take their heights, and the
  // rebuild comes last to lay out the result.
  UpdateWidgetLayout(any);
  UpdateDynamicEmptySpace();
  RebuildContent();
}

void DailyChallengeGameResultScreen::UpdateWidgetLayout(bool hasWidgets) {
  for (const Ref<DailyChallengeWinScreenWidgetsDependentLayoutElement>& element :
       _widgetsDependentLayoutElements)
    element->SetHasWidgets(hasWidgets);
  _scrollRect->SetEnabled(hasWidgets);
  _contentSizeFitter->SetEnabled(hasWidgets);
  // Without widgets the content is stretched to exactly the area of its anchors. The size fitter
  // has to be off by then, or it would set the size again.
  if (!hasWidgets) _scrollRect->Content()->SetOffsets(Vector2(0), Vector2(0));
  for (const Ref<DailyChallengeWinScreenDynamicEmptySpace>& space : _dynamicEmptySpaces)
    space->Init(hasWidgets);
}

void DailyChallengeGameResultScreen::UpdateDynamicEmptySpace() {
  for (const Ref<DailyChallengeWinScreenDynamicEmptySpace>& space : _dynamicEmptySpaces)
    space->UpdateHeight();
}

// Rebuilt at once rather than with the next layout pass, so sizes and places read straight
// afterwards are current.
void DailyChallengeGameResultScreen::RebuildContent() const { Layout::RebuildNow(*_scrollRect->Content()); }

// Destroys widgets, spacers and tablet rows and empties the three lists together, since spacers
// are matched to widgets by index.
void DailyChallengeGameResultScreen::ClearWidgets() {
  for (const Ref<AbstractWidgetController>& widget : _widgetsList) {
    if (!widget) continue;
    // The handlers go before the object does, so a widget that hides while being destroyed does
    // not reach OnWidgetStateChanged with half the list gone.
    widget->OnShow.RemoveAll(this);
    widget->OnHide.RemoveAll(this);
    widget->Owner().Destroy();
  }
  for (const Ref<LayoutElement>& spacer : _emptySpaces)
    if (spacer) spacer->Owner().Destroy();
  for (const Ref<SceneObject>& row : _widgetRows)
    if (row) row->Destroy();
  _widgetsList.clear();
  _emptySpaces.clear();
  _widgetRows.clear();
}

// The rays are moved last, so their alpha follows the place they took in the frame before.
void DailyChallengeGameResultScreen::OnUpdate() {
  UpdateScrollGradients();
  UpdateRaysAlpha();
  UpdateLevelPreviewScale();
  UpdateRaysPosition();
}

// Turns a world distance into units of UnitPoints points, so the limits used in the calculations
// mean the same at whatever scale the canvas has. A scale of zero gives 0 instead of a division by
// zero.
float DailyChallengeGameResultScreen::Units(float worldDistance) const {
  const float pointsToWorld = std::abs(_windowParentRectTransform->Owner().WorldScale().y);
  return pointsToWorld > 0 ? worldDistance / (pointsToWorld * UnitPoints) : 0;
}

void DailyChallengeGameResultScreen::UpdateScrollGradients() {
  const std::optional<std::array<float, 2>> alpha =
      CalculateScrollGradientsAlpha(_scrollRect->Content()->Height(), _scrollRect->Viewport().Height(),
                                    _scrollRect->NormalizedPosition().y);
  // When the content fits, dragging is switched off and both gradients go clear.
  _scrollRect->SetScrolls(AxisY, alpha.has_value());
  _topGradientCanvasGroup->SetAlpha(alpha ? (*alpha)[0] : 0);
  _bottomGradientCanvasGroup->SetAlpha(alpha ? (*alpha)[1] : 0);
}

void DailyChallengeGameResultScreen::UpdateRaysAlpha() {
  // The first ray is read below for the common colour, so an empty list has to stop here.
  if (_rays.empty()) return;
  const float alpha =
      CalculateRaysAlpha(Units(_raysParentStartPositionY), Units(_raysParentTransform->Owner().Position().y));
  // The cached value changes just when the colour is written, so a slow drift adds up until it
  // passes 0.01 and is not lost in small steps.
  if (std::abs(alpha - _cachedRaysAlpha) <= RaysAlphaStep) return;
  _cachedRaysAlpha = alpha;
  // The rays are faint by the theme; leaving their place fades them further, never brightens them.
  const Color color = _rays.front()->GetColor().WithAlpha(RaysColor().a * alpha);
  for (const Ref<Image>& ray : _rays) ray->SetColor(color);
}

void DailyChallengeGameResultScreen::UpdateLevelPreviewScale() {
  // Measured on the frame but applied to the preview. Corner 0 is a lower one and corner 1 the
  // upper one above it.
  const std::array<Vector3, 4> corners = _levelPreviewFrame->WorldCorners();
  const float bottom = corners[0].y, height = corners[1].y - corners[0].y;
  const float scale = CalculateLevelPreviewScale(Units(_topScrollPosition), Units(bottom), Units(height));
  _levelPreviewTransform->Owner().SetLocalScale({scale, scale, 1});
}

// The rays follow the star's height alone and keep their own x and z.
void DailyChallengeGameResultScreen::UpdateRaysPosition() {
  SceneObject& rays = _raysParentTransform->Owner();
  Vector3 position = rays.Position();
  position.y = _levelPreviewTransform->Owner().Position().y;
  rays.SetPosition(position);
}

// Ends in hideLogic, OnHidden and onComplete, in that order, either at once or after the fade out.
void DailyChallengeGameResultScreen::PlayHide(Action hideLogic, Action onComplete) {
  KillHideSequence();
  // With the layout group off, the column is not arranged again while its parts fade; RestoreShown
  // switches it on again.
  _scrollLayoutGroup->SetEnabled(false);
  // Without the collect button, without settings, or when these do not ask for an animation, the
  // window goes immediately.
  if (!_isOkButtonClicked || !(_settings && _settings->NeedHideAnimation)) {
    if (hideLogic) hideLogic();
    _fadeParticlesRoutine.Stop();
    OnHidden();
    if (onComplete) onComplete();
    return;
  }
  // A star scrolled past the column's top is put back at its first place in full size. That place
  // is empty until PlaceRaysOnStar has run, so a window closed in its first frames skips this.
  if (_startStarPosition && _levelPreviewTransform->Owner().Position().y >= _topScrollPosition) {
    _levelPreviewTransform->Owner().SetPosition(*_startStarPosition);
    _levelPreviewTransform->Owner().SetLocalScale({1, 1, 1});
  }
  Sequence sequence = Tweens::NewSequence(this);
  for (const Ref<Graphic>& element : _hiddenElements) sequence.Insert(0, element->FadeTo(0, HideFadeSeconds));
  for (const Ref<Image>& ray : _rays) sequence.Insert(0, ray->FadeTo(0, HideFadeSeconds));
  for (const Ref<AbstractWidgetController>& widget : _widgetsList)
    if (const Ref<CanvasGroup> group = widget->Group()) sequence.Insert(0, group->FadeTo(0, HideFadeSeconds));
  // No pause this time: the confetti goes out together with the rest.
  StartParticleFade(0, HideFadeSeconds);
  sequence.InsertCallback(HideSeconds,
                          [this, hideLogic = std::move(hideLogic), onComplete = std::move(onComplete)] {
                            // Ending now: the hide step's kills must not reach the sequence whose callback
                            // this is.
                            _hideSequence = {};
                            if (hideLogic) hideLogic();
                            OnHidden();
                            if (onComplete) onComplete();
                          });
  _hideSequence = sequence;
}

void DailyChallengeGameResultScreen::HideLogic(Action onComplete) {
  // The sequences are finished before the widgets are hidden, so no tween goes on working on a
  // hidden widget.
  KillAllSequences();
  for (const Ref<AbstractWidgetController>& widget : _widgetsList) widget->Hide();
  // OnUnsubscribe leaves the back key handler set; it is released here.
  _manager->SetOnEscape(nullptr);
  AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void DailyChallengeGameResultScreen::OnHidden() { KillAllSequences(); }

void DailyChallengeGameResultScreen::KillWidgetShowSequence() {
  // The member is emptied before the kill, so whatever the kill calls finds no sequence here to
  // kill again. The two methods below do the same.
  std::exchange(_widgetShowSequence, {}).Kill();
}
void DailyChallengeGameResultScreen::KillHideSequence() { std::exchange(_hideSequence, {}).Kill(); }
void DailyChallengeGameResultScreen::KillShowSequence() { std::exchange(_showSequence, {}).Kill(); }

// With completion, so that the widgets' entrance hands autorotation back.
void DailyChallengeGameResultScreen::KillAllSequences() {
  // Finishing the hide sequence can run its callback, which calls OnHidden and so comes back here;
  // the members are already empty then, and the inner call finds nothing to do.
  std::exchange(_widgetShowSequence, {}).Kill(Finish::Complete);
  std::exchange(_showSequence, {}).Kill(Finish::Complete);
  std::exchange(_hideSequence, {}).Kill(Finish::Complete);
  _fadeParticlesRoutine.Stop();
}

void DailyChallengeGameResultScreen::OnUnload() { KillAllSequences(); }

// The widgets are children of the window and go with it.
void DailyChallengeGameResultScreen::OnDestroyed() {
  // Before the base class does its part, so the completion callbacks still find a working window.
  KillAllSequences();
  AbstractWindowViewController::OnDestroyed();
}

void DailyChallengeGameResultScreen::OnOrientationChanged(MirelScreenOrientation orientation) {
  AbstractWindowViewController::OnOrientationChanged(orientation);
  // The column jumps back to its top a frame after the rotation, and the empty spaces are measured
  // one frame later still, when the new layout has had time to settle.
  StartRoutine(CallAfterFrames(1, [this] { _scrollRect->SetNormalizedPosition(AxisY, 1); }));
  StartRoutine(CallAfterFrames(2, [this] { UpdateDynamicEmptySpace(); }));
  CloseAllParticles();
  for (const Ref<SafeAreaBase>& area : _safeAreas) area->OnRotate(orientation);
}

void DailyChallengeGameResultScreen::StartParticleFade(float pause, float duration) {
  // One fade at a time: an older one would run into CloseAllParticles and clear the confetti of
  // the newer.
  _fadeParticlesRoutine.Stop();
  _fadeParticlesRoutine =
      StartRoutine(FadeForParticleSystem(pause, duration, Guarded(this, [this] { CloseAllParticles(); })));
}

Routine DailyChallengeGameResultScreen::FadeForParticleSystem(float pause, float duration,
                                                              Action onComplete) {
  return DailyChallengeConfetti::Fade(_particlesConfetti, pause, duration, std::move(onComplete));
}

void DailyChallengeGameResultScreen::SetParticlesAlpha(float alpha) {
  DailyChallengeConfetti::SetAlpha(_particlesConfetti, alpha);
}

// Once the language's fonts are on, a frame after the window shows: they decide where the texts wrap.
void DailyChallengeGameResultScreen::ApplyLocalization(const std::string& languageCode) {
  AbstractWindowViewController::ApplyLocalization(languageCode);
  StartRoutine(FixArabicLinesLater());
}

Routine DailyChallengeGameResultScreen::FixArabicLinesLater() {
  // Waits out the frame in which the font is changed, since the line breaks are read from the laid
  // out text.
  co_await NextFrame();
  FixArabicLines();
}

// The texts are also kept as given, because FixArabicLines starts from them; starting from what
// the label shows would shape the Arabic a second time.
void DailyChallengeGameResultScreen::SetTexts(std::string title, std::string description) {
  _titleText = std::move(title);
  _descriptionText = std::move(description);
  _title->SetText(_titleText);
  _description->SetText(_descriptionText);
}

// Shaped Arabic stands in display order, so a text that wraps would show its last line first.
void DailyChallengeGameResultScreen::FixArabicLines() const {
  if (!_localizationProvider || !_localizationProvider->IsArabic()) return;
  TextExt::FixArabicLines(*_title, true, _titleText);
  TextExt::FixArabicLines(*_description, true, _descriptionText);
}

// Without a localization controller the key itself is shown.
std::string DailyChallengeGameResultScreen::Localized(std::string_view key) const {
  return _localizationProvider ? _localizationProvider->GetValueByKey(key) : std::string(key);
}

// Returns the text unchanged unless the language is Arabic. Text meant for SetTexts may wrap and
// is handled line by line in FixArabicLines.
std::string DailyChallengeGameResultScreen::Shaped(std::string text) const {
  if (!_localizationProvider || !_localizationProvider->IsArabic()) return text;
  return ArabicSupport::Fix(text, false, _localizationProvider->UseHindu());
}

}  // namespace plumbay
