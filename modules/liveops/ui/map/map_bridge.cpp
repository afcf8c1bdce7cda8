/*
 * Runs the lock and the clouds on a bridge between two map stages, and lays out the background
 * behind the path. A bridge passes its state to both parts: the lock plays a tween sequence and
 * reports back through the bridge, while the clouds keep a flag and move when a scroll position
 * comes in. That position is compared with two limits, worked out after the bridge is placed and
 * the content height is known. The background keeps its own running offset, so elements must be
 * added bottom up, in path order.
 */
#include "modules/liveops/ui/map/map_bridge.h"

#include <algorithm>

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/text/text.h"
#include "modules/ui_elements/gradients/ui_gradient.h"

namespace plumbay {
namespace {

constexpr float CloudsSnapSeconds = 0.01F;   // Fully open or fully closed.
constexpr float CloudsFollowSeconds = 0.1F;  // Between the two, following the scroll.

// A scroll position over the part of the content that can scroll; none on a map no taller than its view.
float ScrollShare(float offset, float viewHeight, float contentHeight) {
  const float range = contentHeight - viewHeight;
  return range > 0 ? offset / range : 0;
}

}  // namespace

void LockerController::Describe(TypeBuilder<LockerController>& type) {
  using Self = LockerController;
  type.Base<UiComponent>()
      .Field("lockerText", &Self::_lockerText)
      .Field("lockerCG", &Self::_lockerCG)
      .Field("lockerArc", &Self::_lockerArc)
      .OptionalField("lockerArcStartPosY", &Self::_lockerArcStartPosY)
      .OptionalField("lockerArcFinishPosY", &Self::_lockerArcFinishPosY)
      .OptionalField("lockerArcDurationY", &Self::_lockerArcDurationY)
      .OptionalField("lockerArcStartPosX", &Self::_lockerArcStartPosX)
      .OptionalField("lockerArcFinishPosX", &Self::_lockerArcFinishPosX)
      .OptionalField("lockerArcDurationX", &Self::_lockerArcDurationX)
      .OptionalField("lockerDurationAlpha", &Self::_lockerDurationAlpha)
      .OptionalField("easeMove", &Self::_easeMove)
      .OptionalField("easeAlpha", &Self::_easeAlpha);
}

void LockerController::Setup(bool isUnlocked, const std::string& text) {
  _lockerText->SetText(text);
  SetState(isUnlocked, /*isAnimated=*/false);
}

void LockerController::SetState(bool isUnlocked, bool isAnimated, StepListener onStep, Action onDone) {
  // A call during a change is dropped whole: its callbacks are neither stored nor called, and the
  // running change keeps its own.
  if (_state == LockerState::Animation) return;
  const LockerState target = isUnlocked ? LockerState::Unlocked : LockerState::Locked;
  // Nothing moves here, so `onStep` hears nothing and `onDone` runs before this call returns.
  if (_state == target) {
    if (onDone) onDone();
    return;
  }
  _onAnimationDone = std::move(onDone);
  _onAnimationStep = std::move(onStep);
  if (isAnimated) {
    SetStateAnimated(target);
  } else {
    SetStateSimple(target);
  }
}

void LockerController::SetStateSimple(LockerState target) {
  const bool locked = target == LockerState::Locked;
  _lockerCG->SetAlpha(locked ? 1 : 0);
  _lockerArc->SetAnchoredPosition(locked ? Vector2(_lockerArcStartPosX, _lockerArcStartPosY)
                                         : Vector2(_lockerArcFinishPosX, _lockerArcFinishPosY));
  _state = target;
}

void LockerController::Step(LockerAnimationState step) const {
  if (_onAnimationStep) _onAnimationStep(step);
}

// Builds one sequence of tweens that run one after another. The step for a tween is reported when
// it ends, not when it begins: unlocking gives Start, ArcY, ArcX, Alpha and locking gives Start,
// Alpha, ArcX, ArcY.
void LockerController::SetStateAnimated(LockerState target) {
  using enum LockerAnimationState;
  // Set before the sequence is built, so that SetState turns away other changes until the last
  // tween is over.
  _state = LockerState::Animation;
  Sequence sequence = Tweens::NewSequence(this).AppendCallback([this] { Step(Start); });
  const auto moveY = [&](float y) {
    sequence.Append(_lockerArc->AnchoredMoveYTo(y, _lockerArcDurationY).SetEase(_easeMove))
        .AppendCallback([this] { Step(ArcY); });
  };
  const auto moveX = [&](float x) {
    sequence.Append(_lockerArc->AnchoredMoveXTo(x, _lockerArcDurationX).SetEase(_easeMove))
        .AppendCallback([this] { Step(ArcX); });
  };
  const auto fade = [&](float alpha) {
    sequence.Append(_lockerCG->FadeTo(alpha, _lockerDurationAlpha).SetEase(_easeAlpha))
        .AppendCallback([this] { Step(Alpha); });
  };
  if (target == LockerState::Unlocked) {
    moveY(_lockerArcFinishPosY);
    moveX(_lockerArcFinishPosX);
    fade(0);
  } else {
    fade(1);
    moveX(_lockerArcStartPosX);
    moveY(_lockerArcStartPosY);
  }
  // The members are settled before `done` runs, since `done` may call SetState again: with the
  // state still at Animation that call would be dropped, and clearing the members afterwards would
  // wipe what it had just stored.
  _sequence = sequence.SetUnscaled().OnComplete([this, target] {
    _onAnimationStep = nullptr;
    _state = target;
    _sequence = {};
    if (const Action done = std::exchange(_onAnimationDone, nullptr)) done();
  });
}

void LockerController::CloseLogic() { _sequence.Kill(); }

void CloudsController::Describe(TypeBuilder<CloudsController>& type) {
  using Self = CloudsController;
  type.Base<UiComponent>()
      .Field("cloudsLeft", &Self::_cloudsLeft)
      .Field("cloudsRight", &Self::_cloudsRight)
      .OptionalField("transparentClouds", &Self::_transparentClouds)
      .OptionalField("solidClouds", &Self::_solidClouds)
      .OptionalField("lockedPos", &Self::_lockedPos)
      .OptionalField("unlockedPosPhone", &Self::_unlockedPosPhone)
      .OptionalField("unlockedPosTablet", &Self::_unlockedPosTablet)
      .OptionalField("unlockedPosTabletLandscape", &Self::_unlockedPosTablet_Landscape)
      .OptionalField("percentScreenTopPhone", &Self::_percentScreenTopPhone)
      .OptionalField("percentScreenBottomPhone", &Self::_percentScreenBottomPhone)
      .OptionalField("percentScreenTopTablet", &Self::_percentScreenTopTablet)
      .OptionalField("percentScreenBottomTablet", &Self::_percentScreenBottomTablet)
      .OptionalField("percentScreenTopTabletLandscape", &Self::_percentScreenTopTabletLandscape)
      .OptionalField("percentScreenBottomTabletLandscape", &Self::_percentScreenBottomTabletLandscape);
}

void CloudsController::Setup(bool isUnlocked, bool isTablet, bool isLandscape, Color transparent,
                             Color solid) {
  _isUnlocked = isUnlocked;
  _isTablet = isTablet;
  _isLandscape = isLandscape;
  SetColors(transparent, solid);
}

void CloudsController::SetColors(Color transparent, Color solid) const {
  for (const Ref<Image>& image : _transparentClouds) {
    if (image) image->SetColor(transparent);
  }
  for (const Ref<Image>& image : _solidClouds) {
    if (image) image->SetColor(solid);
  }
}

// Landscape counts on a tablet only; a phone gets its one value either way round.
float CloudsController::SelectByDevice(float phone, float tablet, float tabletLandscape) const {
  if (!_isTablet) return phone;
  return _isLandscape ? tabletLandscape : tablet;
}

std::pair<float, float> CloudsController::GetScreenPercents() const {
  return {SelectByDevice(_percentScreenTopPhone, _percentScreenTopTablet, _percentScreenTopTabletLandscape),
          SelectByDevice(_percentScreenBottomPhone, _percentScreenBottomTablet,
                         _percentScreenBottomTabletLandscape)};
}

float CloudsController::GetPos(bool isUnlocked) const {
  if (!isUnlocked) return _lockedPos;
  return SelectByDevice(_unlockedPosPhone, _unlockedPosTablet, _unlockedPosTablet_Landscape);
}

// `selfPoint` is the bridge's y in the content. With a view of 1000, content of 5000, a bridge at
// 3000 and shares of 0.06 and 1, the limits are 2060 / 4000 = 0.515 and 3000 / 4000 = 0.75. The
// top limit is then the smaller one, the order SetPercent relies on.
void CloudsController::ApplyScrollRectValues(float viewHeight, float contentHeight, float selfPoint) {
  const auto [top, bottom] = GetScreenPercents();
  _topPercent = ScrollShare(selfPoint - viewHeight + top * viewHeight, viewHeight, contentHeight);
  _bottomPercent = ScrollShare(selfPoint - viewHeight + bottom * viewHeight, viewHeight, contentHeight);
}

float CloudsController::Position() const { return _cloudsLeft->AnchoredPosition().x; }

// The earlier move is brought to its end first, so that two sequences don't pull at the same
// clouds. The right group gets the negated x, which keeps the pair mirrored around zero.
void CloudsController::MoveTo(float position, float seconds) {
  _moveSequence.Kill(Finish::Complete);
  _moveSequence = Tweens::NewSequence(this)
                      .Append(_cloudsLeft->AnchoredMoveXTo(position, seconds))
                      .Join(_cloudsRight->AnchoredMoveXTo(-position, seconds))
                      .SetUnscaled();
}

// Above the bottom limit the clouds open, below the top limit they close, and in between their
// place follows `percent`. `_viewState` keeps repeated calls at either end from starting the same
// move again.
void CloudsController::SetPercent(float percent, bool animated) {
  if (!_isUnlocked) return;
  const float open = GetPos(true);
  if (percent > _bottomPercent) {
    if (_viewState == ViewState::Unlocked) return;
    // A move still running would write over the positions set directly below.
    _moveSequence.Kill(Finish::Complete);
    if (animated) {
      MoveTo(open, CloudsSnapSeconds);
    } else {
      _cloudsLeft->SetAnchoredX(open);
      _cloudsRight->SetAnchoredX(-open);
    }
    _viewState = ViewState::Unlocked;
  } else if (percent < _topPercent) {
    if (_viewState == ViewState::Locked) return;
    MoveTo(_lockedPos, CloudsSnapSeconds);
    _viewState = ViewState::Locked;
  } else {
    _viewState = ViewState::Mid;
    const float span = _topPercent - _bottomPercent;
    // t is 0 at the bottom limit (open) and 1 at the top one (closed). With limits 0.515 and 0.75,
    // a percent of 0.6325 gives -0.1175 / -0.235 = 0.5, so clouds between -72.5 and 0 go to
    // -36.25. On a map that can't scroll both limits are 0, and a percent of 0 leaves them open.
    const float t = span == 0 ? 0 : std::clamp((percent - _bottomPercent) / span, 0.0F, 1.0F);
    MoveTo(open + t * (_lockedPos - open), CloudsFollowSeconds);
  }
}

void CloudsController::CloseLogic() { _moveSequence.Kill(); }

void MapStageBridge::Describe(TypeBuilder<MapStageBridge>& type) {
  type.Base<MapElementWithBackground>()
      .Field("lockerController", &MapStageBridge::_lockerController)
      .Field("cloudsController", &MapStageBridge::_cloudsController);
}

void MapStageBridge::Setup(int id, const std::string& text, bool isUnlocked, bool isTablet, bool isLandscape,
                           Color transparent, Color solid) {
  _id = id;
  _isUnlocked = isUnlocked;
  _isTablet = isTablet;
  _isLandscape = isLandscape;
  _lockerController->Setup(isUnlocked, text);
  _cloudsController->Setup(isUnlocked, isTablet, isLandscape, transparent, solid);
  // The lock's own Setup has already asked for this state, so here SetState mainly clears a
  // listener left from earlier use.
  SetState(isUnlocked, /*isAnimated=*/false);
}

// The listener is replaced on each call, and Report reads it when a step arrives, so a call made
// while the lock is moving sends the rest of that change to the new listener.
void MapStageBridge::SetState(bool isUnlocked, bool isAnimated, StateListener onAnimationStateChanged) {
  _onAnimationStateChanged = std::move(onAnimationStateChanged);
  _isUnlocked = isUnlocked;
  // The clouds are released at once, without waiting for the lock, so a scroll during its
  // animation can already part them.
  _cloudsController->SetState(isUnlocked);
  if (isAnimated) {
    RunAnimation(isUnlocked);
  } else {
    _lockerController->SetState(isUnlocked, /*isAnimated=*/false);
  }
}

void MapStageBridge::Report(StageBridgeAnimationState state) const {
  if (_onAnimationStateChanged) _onAnimationStateChanged(state);
}

// Translates the lock's steps into the bridge's. ArcX arrives after the shackle's last move, hence
// LockerUnlock; ArcY and Alpha are not passed on. A lock already open skips its steps, so the
// listener gets LockerDone and Done straight away.
void MapStageBridge::RunAnimation(bool isUnlocked) {
  if (!isUnlocked) return;
  using Step = LockerController::LockerAnimationState;
  _lockerController->SetState(
      true, true,
      [this](Step step) {
        if (step == Step::Start) Report(StageBridgeAnimationState::Start);
        if (step == Step::ArcX) Report(StageBridgeAnimationState::LockerUnlock);
      },
      [this] {
        Report(StageBridgeAnimationState::LockerDone);
        Report(StageBridgeAnimationState::Done);
      });
}

// Reads the bridge's own y, so the bridge must be in its final place before this is called.
void MapStageBridge::ApplyScrollRectValues(float viewHeight, float contentHeight) {
  _cloudsController->ApplyScrollRectValues(viewHeight, contentHeight, SelfRect().AnchoredPosition().y);
}

void MapStageBridge::CloseLogic() const {
  if (_cloudsController) _cloudsController->CloseLogic();
  if (_lockerController) _lockerController->CloseLogic();
}

void MapBackgroundController::Describe(TypeBuilder<MapBackgroundController>& type) {
  using Self = MapBackgroundController;
  type.Base<UiComponent>()
      .OptionalField("gradientGO", &Self::_gradientGO)
      .OptionalField("gradient", &Self::_gradient)
      .OptionalField("backImageGO", &Self::_backImageGO)
      .OptionalField("backImageSprite", &Self::_backImageSprite)
      .OptionalField("backImageColor", &Self::_backImageColor)
      .OptionalField("ratioFitter", &Self::_ratioFitter);
}

void MapBackgroundController::Setup(MapType mapType, Color gradientTop, Color gradientBottom,
                                    const Ref<Sprite>& singleBack, Color backColor) {
  _offset = 0;
  const bool picture = mapType == MapType::WithBackImage;
  if (_gradientGO) _gradientGO->SetActive(!picture);
  if (_backImageGO) _backImageGO->SetActive(picture);
  if (picture) {
    if (_backImageSprite) _backImageSprite->SetSprite(singleBack);
    // The fitter takes width over height, so a 1080 by 1920 sprite gives 0.5625; a missing sprite
    // or one of zero height leaves the ratio as it was.
    if (_ratioFitter && singleBack && singleBack->Size().y > 0) {
      _ratioFitter->SetRatio(singleBack->Size().x / singleBack->Size().y);
    }
    if (_backImageColor) _backImageColor->SetColor(backColor);
  } else if (_gradient) {
    _gradient->Color1 = gradientTop;
    _gradient->Color2 = gradientBottom;
    _gradient->ManualUpdate();
  }
}

// Moves the element's background pieces out of it and into this column, at the height where the
// element stands on the path. After elements of 300 and 500 the next pieces go to y 800.
void MapBackgroundController::AddBackgroundElement(MapElementWithBackground& element) {
  if (!element.IsBackgroundObjectsOnlyHeight && element.BackgroundObjectsTransform) {
    RectTransform& pieces = *element.BackgroundObjectsTransform;
    pieces.Owner().SetParent(Ref<SceneObject>(&Owner()), Keep::Local);
    pieces.SetPivot({0.5F, 0});
    pieces.SetAnchors({{0.5F, 0}, {0.5F, 0}});
    pieces.SetAnchoredPosition({0, _offset});
  }
  // Counted for elements without pieces too, or the pieces above them would sit too low.
  _offset += element.MapElementHeight;
}

}  // namespace plumbay
