/*
 * Lays out and animates the display over the board. Initialize builds the scores widget for the
 * player mode and must come before the score animations, which use that widget unchecked. The
 * areas for the board and hands are cached until the orientation changes, while the banner slot is
 * measured on each request. The fades share one overlay through FadeOverlay, so starting one
 * completes the one before.
 */
#include "game/screens/game/game_window_view.h"

#include "engine/base/type_table.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_element.h"
#include "game/screens/game/celebration/goal_achieved_window.h"
#include "game/screens/game/interlude/game_inter_animations.h"
#include "game/screens/game/scores/scores_widget.h"
#include "game/screens/kit/design_constants.h"
#include "game/screens/kit/mirel_button.h"
#include "game/screens/win/win_screen_field.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/ui_elements/graphics/counter_badge.h"

namespace plumbay {
namespace {

constexpr float ShowDelay = 0.05f;
constexpr float ShowHideFadeDuration = 0.1f;
constexpr float GameElementsFadeDuration = 0.3f;
constexpr float PopupShowDuration = 0.3f;
constexpr float PopupHideDuration = 0.2f;
constexpr Vector3 PopupHiddenScale{0.5f, 0.5f, 0.5f};

constexpr float AdaptiveBannerAspect = 5.0f / 32;
constexpr float LowestBanner = 50;

// The minimum keeps a crowded layout from squeezing the element below this height; the preferred
// height is what MeasureOnce reads back from the banner slot.
void SetHeight(LayoutElement& element, float height) {
  element.SetMinHeight(height);
  element.SetPreferredHeight(height);
}

}  // namespace

void GameWindowView::Describe(TypeBuilder<GameWindowView>& type) {
  using Self = GameWindowView;
  type.Base<AbstractWindowView>()
      .Field("back", &Self::_back)
      .Field("settings", &Self::_settings)
      .Field("unreadCounter", &Self::_unreadCounter)
      .Field("overlay", &Self::_bgScreen)
      .Field("emptySpaceForSingle", &Self::_emptySpaceForSingle)
      .Field("botHandArea", &Self::_botHandRectTransform)
      .Field("playerHandArea", &Self::_playerHandRectTransform)
      .Field("fieldArea", &Self::_fieldRectTransform)
      .Field("offsetHeightSingle", &Self::_offsetHeightSingle)
      .Field("offsetHeightMulti", &Self::_offsetHeightMulti)
      .Field("goalAchievedWindowTemplate", &Self::_goalAchievedWindowTemplate)
      .Field("boardPictureTemplate", &Self::_boardPictureTemplate)
      .Field("noMoreMovesPopup", &Self::_noMoreMovesPopupCanvasGroup)
      .Field("scoresContainer", &Self::_scoresContainer)
      .Field("scoresWidgetProvider", &Self::_scoresWidgetProvider)
      .Field("interludeTemplate", &Self::_gameInterAnimationsTemplate)
      .Field("banner", &Self::_bannerElement)
      .Field("hud", &Self::_hudCanvasGroup);
}

void GameWindowView::Init() {
  AbstractWindowView::Init();
  if (ScreenUtils::IsTablet()) return;
  SetHeight(*_bannerElement, FirstBannerHeight());
}

// A canvas 640 units wide gives 640 * 5 / 32 = 100; one 300 wide gives 46.875, which is raised to
// 50.
float GameWindowView::FirstBannerHeight() const {
  return std::max(CanvasRect().Width() * AdaptiveBannerAspect, LowestBanner);
}

void GameWindowView::Initialize(const ILocalizationController& localization,
                                std::shared_ptr<IScoresManager> scores, PlayerModeType mode) {
  _scoresWidget = Instantiate(_scoresWidgetProvider->ProvideTemplate(mode), &_scoresContainer->Owner());
  _scoresWidget->Initialize(localization, std::move(scores));
  SetHeight(*_scoresContainer, RectOf(*_scoresWidget).Height());
  InitializePlayerMode(mode);
  SetupFieldRectOffsets(mode);
}

void GameWindowView::InitializePlayerMode(PlayerModeType mode) {
  _botHandRectTransform->Owner().SetActive(mode == PlayerModeType::Multiplayer);
  _emptySpaceForSingle->SetActive(mode == PlayerModeType::SinglePlayer);
}

// Insets the field equally from below and above: an inset of 40 gives a lower y offset of 40 and
// an upper one of -40. The x offsets are written back as they were.
void GameWindowView::SetupFieldRectOffsets(PlayerModeType mode) {
  const float inset = mode == PlayerModeType::Multiplayer ? _offsetHeightMulti : _offsetHeightSingle;
  RectTransform& field = *_fieldRectTransform;
  field.SetOffsets({field.OffsetMin().x, inset}, {field.OffsetMax().x, -inset});
}

void GameWindowView::OnOrientationChanged(MirelScreenOrientation orientation) {
  AbstractWindowView::OnOrientationChanged(orientation);
  _fieldRect.reset();
  _handRect.reset();
  _botHandRect.reset();
}

RectTransform& GameWindowView::CanvasRect() const { return Canvas::RootOf(Owner())->Rectangle(); }

Rect GameWindowView::Measure(const RectTransform& area) const {
  // Brings pending layout changes up to date first, since MeasureOnce may have resized the banner
  // slot just before.
  Canvas::UpdateAll();
  const Rect canvas = CanvasRect().GetRect();
  // An upright box has a positive width even in a mirrored window.
  const Rect box = area.BoundsIn(CanvasRect().Owner());
  // With a canvas that starts at (-200, -400) and is 400 by 800 in size, a corner at (-100, -200)
  // becomes (100 / 400, 200 / 800), or (0.25, 0.25).
  return Rect::FromCorners((box.Min() - canvas.Min()) / canvas.Size(),
                           (box.Max() - canvas.Min()) / canvas.Size());
}

Rect GameWindowView::MeasureOnce(std::optional<Rect>& cache, const RectTransform& area) const {
  if (cache) return *cache;
  // A level opened at this shape measures its areas before the banner's own height is known, with the slot
  // as high as it first is; after a new shape they are measured as that level would measure them.
  const float banner = _bannerElement->PreferredHeight();
  // Init sets the slot from this same formula, so an exact comparison recognises an untouched slot
  // as long as the canvas width is the same.
  const bool isOtherHeight = !ScreenUtils::IsTablet() && banner != FirstBannerHeight();
  if (isOtherHeight) SetHeight(*_bannerElement, FirstBannerHeight());
  cache = Measure(area);
  if (isOtherHeight) SetHeight(*_bannerElement, banner);
  return *cache;
}

Rect GameWindowView::GetAdsBannerNormalizedRect() const {
  Rect rect = Measure(_bannerElement->Rectangle());
  // Turns a distance from the bottom into one from the top: a slot that spans 0 to 0.1 gets y = 1
  // - 0.1 = 0.9.
  rect.y = 1 - rect.Max().y;
  return rect;
}

void GameWindowView::UpdateBannerHeight(int pixels) {
  if (ScreenUtils::IsTablet()) return;
  // Converts pixels to canvas units: 100 pixels on a screen 1600 high, with a canvas 800 high,
  // give 50. The cached areas need no reset, since MeasureOnce measures them at the first height.
  SetHeight(*_bannerElement, CanvasRect().Height() * static_cast<float>(pixels) / Screen::Size().y);
}

void GameWindowView::SubscribeButtons(Action onBack, Action onSettings) {
  if (_scoresWidget) _scoresWidget->Subscribe();
  _back->Subscribe(std::move(onBack));
  _settings->Subscribe(std::move(onSettings));
}

void GameWindowView::UnsubscribeButtons() {
  if (_scoresWidget) _scoresWidget->Unsubscribe();
  _back->UnsubscribeAll();
  _settings->UnsubscribeAll();
}

void GameWindowView::SetUnreadMessageCount(int count) {
  if (IsActiveAndEnabled()) _unreadCounter->SetCount(count);
}

// Only touches are switched; the display stays visible.
void GameWindowView::SetHudEnabled(bool isEnabled) { _hudCanvasGroup->SetBlocksRaycasts(isEnabled); }

Sequence GameWindowView::HighlightPlayer(PlayerType playerType) {
  return _scoresWidget->PlayHighlightPlayerAnimation(playerType);
}

ValueTween<float> GameWindowView::FadeOverlay(float from, float to, float seconds) {
  // The order counts: when PlayShow's fade ends it switches the overlay off, so the old fade is
  // finished before the overlay is switched on for the new one.
  _overlayFade.Kill(Finish::Complete);
  _bgScreen->Owner().SetActive(true);
  const ValueTween<float> fade = _bgScreen->FadeTo(to, seconds).From(from).SetEase(Ease::Linear);
  _overlayFade = fade;
  return fade;
}

// showLogic runs before the overlay starts to clear. onComplete follows about 0.15 seconds after
// that, 0.05 of delay and 0.1 of fade, once the overlay is switched off.
void GameWindowView::PlayShow(Action showLogic, Action onComplete) {
  if (showLogic) showLogic();
  FadeOverlay(1, 0, ShowHideFadeDuration).SetDelay(ShowDelay).OnComplete([this, onComplete] {
    _bgScreen->Owner().SetActive(false);
    onComplete();
  });
}

void GameWindowView::PlayHide(Action onComplete) {
  FadeOverlay(0, 1, ShowHideFadeDuration).OnComplete([onComplete] {
    // The camera stops only once the overlay is opaque, so the picture doesn't vanish in plain
    // sight. There may be no main camera by then.
    if (const Ref<Camera> camera = Camera::Main()) camera->SetEnabled(false);
    onComplete();
  });
}

Routine GameWindowView::PlayWhiteFadeIn() {
  _bgScreen->SetColor(Color::White());
  const Tween fade = FadeOverlay(0, 1, GameElementsFadeDuration).SetEase(DesignConstants::CurveDefault);
  co_await fade;
}

Routine GameWindowView::ShowNoMoreMovesPopup() {
  CanvasGroup& popup = *_noMoreMovesPopupCanvasGroup;
  popup.Owner().SetActive(true);
  const Easing curve = DesignConstants::CurveNoMovesPopup;
  // Fade and growth run together. Both set their start, so the popup opens from clear and half
  // size whatever state it was left in.
  const Sequence sequence = Tweens::NewSequence(this)
                                .Join(popup.FadeTo(1, PopupShowDuration).From(0).SetEase(curve))
                                .Join(Tweens::Scale(popup.Owner(), Vector3(1), PopupShowDuration)
                                          .From(PopupHiddenScale)
                                          .SetEase(curve));
  co_await sequence;
}

// No start values here: the popup leaves from its present alpha and scale. The caller gets nothing
// to await.
void GameWindowView::HideNoMoreMovesPopup() {
  CanvasGroup& popup = *_noMoreMovesPopupCanvasGroup;
  const Easing curve = DesignConstants::CurveEaseOut;
  Tweens::NewSequence(this)
      .Join(popup.FadeTo(0, PopupHideDuration).SetEase(curve))
      .Join(Tweens::Scale(popup.Owner(), PopupHiddenScale, PopupHideDuration).SetEase(curve));
}

void GameWindowView::PlayProgressBarFadeAnimation(Action onDone) {
  _scoresWidget->Group().FadeTo(0, GameElementsFadeDuration).OnComplete(std::move(onDone));
}

Routine GameWindowView::PlayProgressBarWinAnimation(WinnerType winner) {
  return _scoresWidget->PlayTargetScoreReachedAnimation(winner);
}

// The score is taken by value so that the coroutine holds its own copy while it is suspended.
Routine GameWindowView::ShowGoalAchievedWindow(std::string targetScore) {
  _goalAchievedWindow = Instantiate(_goalAchievedWindowTemplate, Owner().Parent());
  co_await _goalAchievedWindow->PlayShowAnimation(targetScore);
}

void GameWindowView::HideGoalAchievedWindow() {
  if (_goalAchievedWindow) _goalAchievedWindow->Owner().SetActive(false);
}

Ref<WinScreenField> GameWindowView::CreateBoardPicture() const {
  return Instantiate(_boardPictureTemplate, Owner().Parent());
}

void GameWindowView::ShowGameInterAnimation(Action onFinished) {
  // The template is loaded only when first needed, and the instance is kept: later calls skip Init
  // and just switch it on and show it again.
  if (!_gameInterAnimations) {
    _gameInterAnimations = Instantiate(_gameInterAnimationsTemplate.Load(), &_fieldRectTransform->Owner());
    _gameInterAnimations->Init();
  }
  _gameInterAnimations->Owner().SetActive(true);
  _gameInterAnimations->Show(std::move(onFinished), nullptr);
}

}  // namespace plumbay
