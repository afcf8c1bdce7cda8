/*
 * Walks a new player through three drops, with an index into a fixed table as the state that the
 * steps share. The constructor locks the hand and opens the first step; Guide then attaches the
 * player, whose events drive the rest. A change in the hand frees the stack of the current step,
 * an idle player brings up the pointing hand, a drag hides it, and an accepted drop moves the
 * index on. The last drop lifts the limits and raises TutorialFinished.
 */
#include "game/board/tutorial/tutorial.h"

#include "engine/ui/graphics/graphic.h"
#include "game/board/view/camera_controller.h"
#include "game/board/view/hud_controller.h"
#include "game/data/profiles/game_profile_manager.h"
#include "game/services/analytics/hexley_analytics.h"
#include "game/services/screens/design_curves.h"

namespace plumbay {
namespace {

struct StepData {
  int HandStackIndex;
  Vector2SByte FieldCellCoordinates;
};

// Hand slot, then target cell as row and column, in playing order: the first step wants the stack
// in slot 0 on row 4, column 0.
constexpr StepData Steps[] = {{0, {4, 0}}, {1, {4, 1}}, {2, {5, 1}}};

}  // namespace

void TutorialHandAnimation::Describe(TypeBuilder<TutorialHandAnimation>& type) {
  type.Base<Component>().Field("handImage", &TutorialHandAnimation::_handImage);
}

void TutorialHandAnimation::ShowAnimation(Vector2 from, Vector2 to) {
  const Vector2 handOffset(-5, 5), rise(0, 30);
  const Vector3 hovering(1.2f), pressing(1);
  // Shares of the screen become lengths in this rectangle: on a width of 1000, a share of 0.5
  // gives 500, and the offset makes it 495.
  from = from * RectOf(*this).Size() + handOffset;
  to = to * RectOf(*this).Size() + handOffset;

  // Must come before the hand is placed and shown, since it ends the running loop, which would
  // pull at the same hand, and also hides the hand.
  StopAnimation();
  RectTransform& hand = _handImage->Rectangle();
  hand.SetAnchoredPosition(from - rise);
  hand.Owner().SetLocalScale(hovering);
  hand.Owner().SetActive(true);
  _handImage->SetAlpha(0);
  const Curve& soft = DesignConstants::CurveDefault;
  const Curve slide = Curve::CubicBezier(0.42f, 0, 0.58f, 1);
  // One round lasts 2.1 seconds: the hand is down at 0.6, pressed by 0.75, slides from 0.95 to
  // 1.5, and has faded by 2.0.
  _animationSequence = Tweens::NewSequence(this)
                           .AppendInterval(0.2f)
                           .Append(_handImage->FadeTo(1, 0.2f).SetEase(soft))
                           .Join(hand.AnchoredMoveTo(from, 0.4f).SetEase(soft))
                           .AppendInterval(0.05f)
                           .Append(Tweens::Scale(hand.Owner(), pressing, 0.1f).SetEase(soft))
                           .AppendInterval(0.2f)
                           .Append(hand.AnchoredMoveTo(to, 0.55f).SetEase(slide))
                           .AppendInterval(0.2f)
                           .Append(Tweens::Scale(hand.Owner(), hovering, 0.3f).SetEase(soft))
                           .Join(_handImage->FadeTo(0, 0.3f).SetEase(soft))
                           .AppendInterval(0.1f)
                           .SetLoops(Endless);
}

void TutorialHandAnimation::StopAnimation() {
  _animationSequence.Kill();
  _handImage->Owner().SetActive(false);
}

TutorialController::TutorialController(std::shared_ptr<GameProfileManager> profile, Ref<GameFieldView> field,
                                       Ref<HudController> hud, Ref<CameraController> cameras,
                                       Ref<TutorialHandAnimation> handAnimation)
    : _gameProfileManager(std::move(profile)),
      _field(std::move(field)),
      _hudController(std::move(hud)),
      _cameraController(std::move(cameras)),
      _handAnimation(std::move(handAnimation)) {
  // This locks the whole hand too; OfferStack then frees one stack at a time.
  _hudController->AddLockReason(FieldRotationLockReason::Tutorial);
  BeginStep();
}

void TutorialController::Guide(InputPlayerController& player) {
  _player = &player;
  player.Hand().StacksAdded.Add(this, &TutorialController::OfferStack);
  player.Hand().StackRemoved.Add(this, &TutorialController::OfferStack);
  player.DragStarted.Add(this, &TutorialController::OnDragging);
  player.BecameIdle.Add(this, &TutorialController::OnIdle);
  player.DropAccepted.Add(this, &TutorialController::IncrementTutorialStep);
}

bool TutorialController::IsOver() const { return _step >= std::size(Steps); }

void TutorialController::BeginStep() {
  HexleyAnalytics::SendTutorialStepEvent(static_cast<int>(_step) + 1);
  _field->RestrictDropsTo(Steps[_step].FieldCellCoordinates);
}

void TutorialController::IncrementTutorialStep() {
  if (IsOver()) return;
  // Counting up first makes the action number match the step number: the first drop sends action
  // 1, then BeginStep announces step 2.
  HexleyAnalytics::SendTutorialActionEvent(static_cast<int>(++_step));
  if (!IsOver()) return BeginStep();
  HexleyAnalytics::SendTutorialFinishedEvent();
  _gameProfileManager->SetIsTutorialCompleted(true);
  // The limits go before the event, so that its listeners find an open board.
  _field->RestrictDropsTo(std::nullopt);
  _hudController->RemoveLockReason(FieldRotationLockReason::Tutorial);
  TutorialFinished();
}

void TutorialController::OfferStack() const {
  if (IsOver()) return;
  if (const Ref<TileStackView>& stack = _player->Hand().TileStacksViews[Steps[_step].HandStackIndex])
    stack->SetCollider(true);
}

void TutorialController::OnIdle() {
  _isIdle = true;
  Refresh();
}

void TutorialController::OnDragging() {
  _isIdle = false;
  _handAnimation->StopAnimation();
}

void TutorialController::Refresh() {
  // The flag is false during a drag and until the guided player first goes idle, so a layout
  // change then neither brings the hand back nor touches an unset player.
  if (IsOver() || !_isIdle) return;
  const Ref<TileStackView>& stack = _player->Hand().TileStacksViews[Steps[_step].HandStackIndex];
  const Ref<FieldCellView> cell = _field->CellAt(Steps[_step].FieldCellCoordinates);
  if (!stack || !cell) return;
  // The finger takes the stack by its top and lets go where the lifted stack covers the cell, which is below
  // the cell on the screen.
  const Camera& camera = _cameraController->MainCamera();
  const Vector3 grip = camera.WorldToScreenPoint(stack->TopTile()->Owner().Position());
  const Vector2 release = _player->ReleasePointFor(*stack, Vector2(grip), cell->Owner().Position());
  _handAnimation->ShowAnimation(Vector2(camera.ScreenToViewportPoint(grip)),
                                Vector2(camera.ScreenToViewportPoint(Vector3(release, grip.z))));
}

}  // namespace plumbay
