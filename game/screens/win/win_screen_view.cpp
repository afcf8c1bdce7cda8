/*
 * Shows the end of a level: the title, the picture or the multiplayer result, the feature widgets,
 * the buttons and the confetti. Init stores the settings that the later steps read, so it comes
 * first. PlayShow keeps the completion callback and runs the show logic, which arranges the
 * widgets; ShowWidgetsAnimationRoutine runs the callback at the end. The win animations share one
 * slot, _winAnimationSequence, through NewWinSequence, which finishes an earlier sequence before a
 * new one starts. PlayHide closes the round by finishing that sequence and fading the screen over.
 */
#include "game/screens/win/win_screen_view.h"

#include <algorithm>

#include "engine/base/type_table.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_groups.h"
#include "engine/ui/text/text.h"
#include "game/screens/buttons/buttons_controller.h"
#include "game/screens/kit/design_constants.h"
#include "game/screens/win/multiplayer_result_widget.h"
#include "game/screens/win/win_screen_field.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/localization/components/localized_text_field.h"
#include "modules/ui_elements/animations/particle_system_scale_setter.h"

namespace plumbay {
namespace {

constexpr float ShowHideFadeDuration = 0.1f;
constexpr float StartDelay = 0.1f;
constexpr float FadeInDuration = 0.8f;
constexpr float BeforeScaleIdleDuration = 0.5f;
constexpr float WinAnimationDuration = 0.6f;
constexpr float RoomRoundPicture = 30;

constexpr const char* TitleWinSingleKey = "win_screen_title";
constexpr const char* TitleWinKey = "win_screen_title_won";
constexpr const char* TitleLoseKey = "win_screen_title_lose";
constexpr const char* TitleDrawKey = "win_screen_title_tie";

// Null leaves the template's title.
const char* TitleKey(PlayerModeType mode, WinnerType winner) {
  // Single player knows no draw: whatever is not a win of the player, a Draw included, gets the
  // losing title.
  if (mode == PlayerModeType::SinglePlayer)
    return winner == WinnerType::Player ? TitleWinSingleKey : TitleLoseKey;
  if (mode != PlayerModeType::Multiplayer) return nullptr;
  switch (winner) {
    case WinnerType::Player:
      return TitleWinKey;
    case WinnerType::Opponent:
      return TitleLoseKey;
    case WinnerType::Draw:
      return TitleDrawKey;
    default:
      return nullptr;
  }
}

}  // namespace

void WinScreenView::Describe(TypeBuilder<WinScreenView>& type) {
  using Self = WinScreenView;
  type.Base<AbstractWindowView>()
      .Field("windowParent", &Self::_windowParentRectTransform)
      .Field("scrollLayoutGroup", &Self::_scrollLayoutGroup)
      .Field("fade", &Self::_fade)
      .Field("title", &Self::_titleCongratulations)
      .Field("localizedTitle", &Self::_localizedTitle)
      .Field("rays", &Self::_raysCanvasGroup)
      .Field("body", &Self::_body)
      .Field("bodyRow", &Self::_bodyRow)
      .Field("widgetContainer", &Self::_widgetContainer)
      .Field("widgetEmptySpaceTemplate", &Self::_widgetEmptySpaceTemplate)
      .Field("widgetContainerTemplate", &Self::_widgetContainerTemplate)
      .Field("buttonsController", &Self::_buttonsController)
      .Field("buttonsCanvasGroup", &Self::_buttonsCanvasGroup)
      .Field("particlesTemplate", &Self::_particlesTemplate)
      .Field("levelContainer", &Self::_levelContainer)
      .Field("levelPreviewParent", &Self::_levelPreviewParent)
      .Field("shadow", &Self::_shadow)
      .Field("multiplayerResultWidgetTemplate", &Self::_multiplayerResultWidgetTemplate);
}

// The view may be initialized again for another level, so the finished flag is lowered here;
// otherwise IsAnimationFinished would still answer for the previous showing.
void WinScreenView::Init(const WinScreenSettings& settings) {
  _settings = settings;
  _animationsPlayed = false;
  SetTitle();
}

void WinScreenView::SetTitle() {
  if (const char* key = TitleKey(_settings.Result.PlayerMode, _settings.Result.Winner)) {
    _localizedTitle->SetKeyProperty(key);
  }
}

// The buttons are made with alpha 0, and JoinReveal fades them in. The controller is handed
// PlayHide, which fades the screen first and passes on to the action it is given when the fade is
// done.
void WinScreenView::CreateButtons(const std::vector<ButtonConfig>& buttonsConfig) {
  _buttonsCanvasGroup->SetAlpha(0);
  _buttonsController->CreateButtons(buttonsConfig, Guarded(this, &WinScreenView::PlayHide));
}

void WinScreenView::SubscribeButtons() { _buttonsController->Subscribe(); }

// What takes the input lies over the screen, as the screens of a feature opened from it do.
void WinScreenView::OnUnsubscribe() {
  _buttonsController->Unsubscribe();
  EndConfetti();
}

// The flag matters as much as the removal: a win sequence that ends after this call still reaches
// PlayParticles, which returns at once while the flag is set. ShowLogic lowers it for the next
// showing.
void WinScreenView::EndConfetti() {
  _isConfettiOver = true;
  if (_particlesInstance) _particlesInstance->Owner().Destroy();
}

// The callback is not run here. It is stored before showLogic, so that it is in place for
// ShowWidgetsAnimationRoutine whatever showLogic sets going.
void WinScreenView::PlayShow(Action showLogic, Action onComplete) {
  _onShowAnimationComplete = std::move(onComplete);
  showLogic();
}

// The base gets an empty callback because onComplete may run only at the end, once the widgets are
// initialized and the body is arranged.
void WinScreenView::ShowLogic(Action onComplete) {
  AbstractWindowView::ShowLogic([] {});
  _isConfettiOver = false;
  _scrollLayoutGroup->SetEnabled(true);
  _raysCanvasGroup->SetAlpha(0);
  InitializeWidgets();
  ArrangeBody(ScreenUtils::IsLandscape());
  onComplete();
}

void WinScreenView::OnOrientationChanged(MirelScreenOrientation orientation) {
  AbstractWindowView::OnOrientationChanged(orientation);
  ArrangeBody(orientation == MirelScreenOrientation::Landscape);
}

// The row and the column are switched against each other, so that one of the two layout groups is
// on at a time. Landscape without widgets keeps the column, as there is nothing to put beside the
// picture.
void WinScreenView::ArrangeBody(bool isLandscape) {
  const bool isRow = isLandscape && !_settings.Widgets.empty();
  _bodyRow->SetEnabled(isRow);
  _body->SetEnabled(!isRow);
}

void WinScreenView::HideLogic(Action onComplete) {
  _scrollLayoutGroup->SetEnabled(false);
  for (const auto& widget : _settings.Widgets) widget->Hide();
  AbstractWindowView::HideLogic(std::move(onComplete));
}

void WinScreenView::OnDestroyed() {
  // Abandoned: its end would start an advert or the confetti in a scene that is going away.
  _winAnimationSequence.Kill();
  if (_particlesInstance) _particlesInstance->Owner().Destroy();
  AbstractWindowView::OnDestroyed();
}

void WinScreenView::InitializeWidgets() {
  WidgetAdapters& widgets = _settings.Widgets;
  // Initialize comes first, with the templates, since the loop further down uses each widget's
  // container and empty space.
  for (const auto& widget : widgets) {
    widget->Initialize({_widgetContainer, _widgetContainerTemplate, _widgetEmptySpaceTemplate});
  }
  // Lower priorities come first, and the stable sort keeps equal ones in the order they were
  // added. Priorities 20, 10, 10 become 10, 10, 20 with sibling indices 0, 1, 2; the first two
  // keep their empty space and the last one has none. The list in _settings itself is reordered.
  std::ranges::stable_sort(widgets, {}, [](const auto& widget) { return widget->AdapterData().Priority; });
  for (int index = 0; const auto& widget : widgets) {
    widget->Container()->Owner().SetSiblingIndex(index++);
    widget->EmptySpace()->Owner().SetActive(widget != widgets.back());
  }
}

void WinScreenView::SetViewBeforeAnimation() {
  _shadow->SetAlpha(0);
  _fade->Owner().SetActive(true);
  _titleCongratulations->SetAlpha(0);
}

// The old sequence is completed rather than abandoned, so its targets do not stay halfway, and
// this happens before the slot is given to the new one.
Sequence WinScreenView::NewWinSequence() {
  _winAnimationSequence.Kill(Finish::Complete);
  const Sequence sequence = Tweens::NewSequence(this);
  _winAnimationSequence = sequence;
  return sequence;
}

// onDone comes 0.9 seconds after the start: 0.1 of delay and 0.8 of fading. The view is reset
// after NewWinSequence, because finishing an earlier sequence can bring the title and the shadow
// back to full alpha.
void WinScreenView::WinScreenAnimation(Action onDone) {
  const Sequence sequence = NewWinSequence();
  SetViewBeforeAnimation();
  sequence.AppendInterval(StartDelay)
      .Append(_fade->FadeTo(0, FadeInDuration).From(1).SetEase(DesignConstants::CurveDefault))
      .OnComplete(std::move(onDone));
}

void WinScreenView::GameFieldScaleAnimation(Action onDone) {
  RectTransform& picture = RectOf(*_settings.Result.Field);
  // Position and width must be read before AdoptPicture, which moves the slot onto the picture and
  // gives it the picture's size; read later, the factor would be 1 and nothing would shrink. A
  // picture of 800 by 1000 and a slot 400 wide give a factor of 0.5, an end size of 400 by 500 and
  // a preferred height of 530.
  const Vector2 endPosition = _levelPreviewParent->AnchoredPosition();
  const Vector2 endSize = picture.Size() * (_levelPreviewParent->Width() / picture.Width());
  _levelContainer->SetPreferredHeight(endSize.y + RoomRoundPicture);
  AdoptPicture(picture);

  const Easing curve = DesignConstants::CurveDefault;
  const Sequence sequence = NewWinSequence();
  // After half a second of rest, the size, the position and the shadow change together over 0.6
  // seconds. onDone runs after SetViewAfterWinAnimation, so it finds the view in its final state.
  sequence.AppendInterval(BeforeScaleIdleDuration)
      .Append(_levelPreviewParent->SizeDeltaTo(endSize, WinAnimationDuration).SetEase(curve))
      .Join(_levelPreviewParent->AnchoredMoveTo(endPosition, WinAnimationDuration).SetEase(curve))
      .Join(_shadow->FadeTo(1, WinAnimationDuration).From(0).SetEase(curve))
      .OnComplete([this, onDone = std::move(onDone)] {
        SetViewAfterWinAnimation();
        onDone();
      });
  JoinReveal(sequence);
  // Here the confetti starts along with the sequence, while the multiplayer variant holds it back
  // until the sequence has ended.
  if (_settings.Result.Winner == WinnerType::Player) PlayParticles();
}

// The slot goes to the picture and takes it in, so that nothing is seen to move.
void WinScreenView::AdoptPicture(RectTransform& picture) {
  // Pending layout, such as the container height just set, is settled first; done later, it could
  // shift the slot after it has been placed.
  Layout::RebuildDirty();
  _levelPreviewParent->SetAnchors({});
  _levelPreviewParent->Owner().SetPosition(picture.Owner().Position());
  _levelPreviewParent->SetSizeDelta(picture.Size());

  SceneObject& slot = _levelPreviewParent->Owner();
  // The product is negative when exactly one of the two is mirrored. Slot -1 and picture 1 give a
  // local scale of -1, which cancels the mirroring; equal signs give 1. It has to be read before
  // SetParent, as the new parent changes the picture's world scale.
  const float facing = slot.WorldScale().x * picture.Owner().WorldScale().x;
  picture.Owner().SetParent(&slot, Keep::Local);
  // A right-to-left window is mirrored; the board in it is not.
  picture.Owner().SetLocalScale({facing < 0 ? -1 : 1, 1, 1});
  // With its pivot in the centre, a mirrored picture flips in place. Stretched over the slot, it
  // follows the slot's size, so the animation needs to move only the slot.
  picture.SetPivot(Vector2(0.5f));
  picture.StretchOverParent();
}

// Both win animations call this after adding their main motion, so that buttons, title and rays
// come in together with it.
void WinScreenView::JoinReveal(const Sequence& sequence) {
  const Easing curve = DesignConstants::CurveDefault;
  sequence.Join(_buttonsCanvasGroup->FadeTo(1, WinAnimationDuration).From(0).SetEase(curve))
      .Join(_titleCongratulations->FadeTo(1, WinAnimationDuration).From(0).SetEase(curve))
      .Join(_raysCanvasGroup->FadeTo(1, WinAnimationDuration).From(0).SetEase(curve));
}

void WinScreenView::SetViewAfterWinAnimation() {
  _fade->Owner().SetActive(false);
  _levelPreviewParent->SetAnchoredPosition(Vector2(0));
}

void WinScreenView::ShowWinAnimationMulti(const ILocalizationController& localization) {
  const LevelResult& result = _settings.Result;
  // Field is not needed on this path, but ScoresManager must be set, as it is dereferenced.
  const Ref<MultiplayerResultWidget> widget =
      Instantiate(_multiplayerResultWidgetTemplate, &_levelContainer->Owner());
  widget->SetData(*result.ScoresManager, result.Winner, localization);
  // The minimum is set along with the preferred height, so that the layout cannot squeeze the
  // result when room is short.
  _levelContainer->SetMinHeight(RectOf(*widget).Height());
  _levelContainer->SetPreferredHeight(RectOf(*widget).Height());

  const Easing bounce = DesignConstants::CurveWinScreenWidgetMulti;
  const Sequence sequence = NewWinSequence();
  sequence.Append(_fade->FadeTo(0, WinAnimationDuration).From(1).SetEase(DesignConstants::CurveDefault))
      .Join(Tweens::Scale(widget->Owner(), Vector3(1), WinAnimationDuration).From(Vector3(0)).SetEase(bounce))
      .Join(widget->Group().FadeTo(1, WinAnimationDuration).From(0).SetEase(bounce));
  JoinReveal(sequence);
  if (result.Winner == WinnerType::Player) sequence.OnComplete([this] { PlayParticles(); });
}

// The list is taken by value because the coroutine goes on after the wait, when the caller's list
// may be gone. With a step of d, three widgets appear after 0, d and 2d, and the wait is 3d;
// without widgets there is no wait.
Routine WinScreenView::ShowWidgetsAnimationRoutine(WidgetAdapters widgets) {
  float delay = 0;
  for (const auto& widget : widgets) {
    widget->GetAppearAnimation(delay);
    delay += WinScreenWidgetAdapter::NextWidgetAppearDelay;
  }
  if (!widgets.empty()) co_await Seconds(delay);

  // Whoever hears that the show is complete may ask.
  _animationsPlayed = true;
  // The member is emptied before the call, so the callback runs once per showing, and one that it
  // stores for another showing is not wiped.
  if (const Action complete = std::exchange(_onShowAnimationComplete, nullptr)) complete();
}

void WinScreenView::PlayParticles() {
  const Canvas& canvas = *Canvas::RootOf(Owner());
  if (_isConfettiOver || !canvas.WorldCamera()) return;
  _particlesInstance = Instantiate(_particlesTemplate);
  _particlesInstance->Setup(canvas.WorldCamera()->OrthographicSize());
  // It is born on the top edge, in the plane of the window.
  const std::array<Vector3, 4> corners = _windowParentRectTransform->WorldCorners();
  SceneObject& effect = _particlesInstance->Owner();
  effect.SetPosition((corners[1] + corners[2]) / 2.0f);
  const int layer = canvas.Owner().Layer();
  effect.SetLayer(layer);
  // The particle systems get the window's layer one by one, in addition to the effect's root.
  for (const auto& system : _particlesInstance->ParticleSystems()) system->Owner().SetLayer(layer);
}

void WinScreenView::PlayHide(Action onDone) {
  // The fade lets touches through, and a second press must not start a second level.
  _buttonsController->Unsubscribe();
  // Finishing the sequence has to come before the next steps: it may start the multiplayer
  // confetti, which is then stopped, and it may switch the fade object off, which is then switched
  // on again. Left running, it could also work on the same alpha as the fade below.
  _winAnimationSequence.Kill(Finish::Complete);
  if (_particlesInstance) _particlesInstance->StopParticles();
  _fade->Owner().SetActive(true);
  _fade->FadeTo(1, ShowHideFadeDuration).From(0).SetEase(Ease::Linear).OnComplete(std::move(onDone));
}

}  // namespace plumbay
