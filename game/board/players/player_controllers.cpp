/*
 * Carries a side's drop from the hand to the board: PickUp, Drop, then PlayPath with the matches
 * that follow. The human's path is searched for after the stack has landed, so further drops may
 * overtake the search; the bot finds cell and path together before its stack takes off. Both
 * searches work on copies of the board and have a time limit with a simpler fallback. Stop has to
 * leave no search, drag or flight that could still act on the level.
 */
#include "game/board/players/player_controllers.h"

#include <algorithm>

#include "engine/input/input.h"
#include "game/board/view/camera_controller.h"
#include "game/board/view/hud_controller.h"

namespace plumbay {

using namespace Constants::Plumbay;

void PlayerController::PickUp(TileStackView& stack) const {
  stack.Owner().SetParent(_draggingContainer);
  // The placeholder it came from may be scaled down, as in a waiting bot's hand; in the container
  // the stack returns to full size.
  stack.Owner().SetLocalScale(Vector3(1));
  stack.SetLayer(BoardLayer::Dragging);
}

// The count and the awaiting flag are updated before Dropped is raised, so its listeners see
// DropsLeft without this drop and IsAwaitingPath true.
void PlayerController::Drop(TileStackView& stack, Vector2SByte cell) {
  _field.PutStackIntoCell(stack, cell);
  _hand->RemoveTileStackFromHand(stack);
  _isAwaitingPath = true;
  Dropped(++_movesCount);
}

void PlayerController::PlayPath(const MatchesPath& path) {
  _isAwaitingPath = false;
  // A new hand may be dealt on MoveMade, and is dealt for the board that this path will leave.
  _field.Analyzer()->ExpectPath(path);
  // Raised before the path is applied, so listeners still see the board as it was.
  MoveMade(_movesCount);
  _field.ApplyPath(path);
}

InputPlayerController::InputPlayerController(GameFieldController& field, Ref<PlayerHandView> hand,
                                             Ref<SceneObject> draggingContainer, Ref<HudController> hud,
                                             Ref<CameraController> cameras)
    : PlayerController(field, hand, std::move(draggingContainer)),
      _playerHandView(std::move(hand)),
      _hudController(std::move(hud)),
      _cameraController(std::move(cameras)) {
  _playerHandView->TileStackDraggingStarted.Add(this, &InputPlayerController::OnTileStackDragStarted);
  _playerHandView->TileStackDragged.Add(this, &InputPlayerController::OnTileStackDragged);
  _playerHandView->TileStackDraggingEnded.Add(this, &InputPlayerController::OnTileStackDragEnded);
}

void InputPlayerController::StartTurn() {
  _hudController->RemoveLockReason(FieldRotationLockReason::BotTurn);
  BecameIdle();
}

void InputPlayerController::FinishTurn() { _hudController->AddLockReason(FieldRotationLockReason::BotTurn); }

// The drag handlers go first, so a finger still down can no longer drop a stack. FinishTurn leaves
// the field's rotation locked.
void InputPlayerController::Stop() {
  PlayerController::Stop();
  FinishTurn();
  _playerHandView->TileStackDraggingStarted.RemoveAll(this);
  _playerHandView->TileStackDragged.RemoveAll(this);
  _playerHandView->TileStackDraggingEnded.RemoveAll(this);
  // One may be in the air.
  _field.View().HighlightCell(NoCell);
  for (const Ref<TileStackView>& stack : _playerHandView->TileStacksViews) {
    // PickUp moved a dragged stack out of the hand's hierarchy, which is how it is recognised
    // here. It bounces back without a callback, so BecameIdle is not raised after the end.
    if (stack && !stack->Owner().IsInside(_playerHandView->Owner()))
      _playerHandView->BounceTileStack(*stack, nullptr);
  }
}

Vector3 InputPlayerController::GroundUnder(Vector2 screenPoint) const {
  const Ray ray = _cameraController->MainCamera().ScreenPointToRay(screenPoint);
  // Solves for height 0 along the ray: from height 10 with a direction of -0.5 in y, the distance
  // is 20. The camera's ray must not run level with the ground.
  return ray.GetPoint(-ray.Origin.y / ray.Direction.y);
}

// Keeps the stack's x and y and takes z from the ground under a point shifted on the screen by
// StackSelectionLiftDelta. The result is relative to the ground under the grip, so one offset
// serves the whole drag.
Vector3 InputPlayerController::LiftOffset(const TileStackView& stack, Vector2 grip) const {
  // It rises clear of the finger.
  Vector3 lifted = stack.Owner().Position();
  lifted.z = GroundUnder(grip + Vector2(0, Constants::Animations::StackSelectionLiftDelta)).z;
  return lifted - GroundUnder(grip);
}

// Runs the drag backwards: a dragged stack stands at pointer ground plus offset, so the pointer
// has to be over the target minus that offset.
Vector2 InputPlayerController::ReleasePointFor(const TileStackView& stack, Vector2 grip,
                                               Vector3 ground) const {
  const Vector3 offset = LiftOffset(stack, grip);
  return _cameraController->MainCamera().WorldToScreenPoint(
      Vector3(ground.x - offset.x, 0, ground.z - offset.z));
}

void InputPlayerController::OnTileStackDragStarted(TileStackView& stack) {
  DragStarted();
  PickUp(stack);
  const Vector2 grip = Input::PointerPosition();
  _dragOffset = LiftOffset(stack, grip);
  const Vector3 lifted = GroundUnder(grip) + _dragOffset;
  stack.SetMotion(Tweens::Move(stack.Owner(), lifted, Constants::Animations::StackSelectionTime));
}

void InputPlayerController::OnTileStackDragged(TileStackView& stack) {
  // Drops the lift animation, which would otherwise keep pulling the stack towards the place where
  // it was pressed.
  stack.SetMotion({});
  stack.Owner().SetPosition(GroundUnder(Input::PointerPosition()) + _dragOffset);
  _field.View().WorldToFieldCoordinates(stack.Owner().Position());
}

void InputPlayerController::OnTileStackDragEnded(TileStackView& stack) {
  const Vector2SByte cell = _field.View().WorldToFieldCoordinates(stack.Owner().Position());
  // Off the board the stack goes back to its slot, and the player counts as idle only when the
  // bounce is over. No drop is counted.
  if (cell == NoCell) return _playerHandView->BounceTileStack(stack, Guarded(this, [this] { BecameIdle(); }));
  _field.View().HighlightCell(NoCell);
  DropAccepted();
  Drop(stack, cell);
  CalculatePath(cell);
  // Does not wait for the path, which may still be in search.
  BecameIdle();
}

void InputPlayerController::CalculatePath(Vector2SByte cell) {
  // The finder stays with a search that may still be running.
  if (_search.IsBusy()) _pathFinder = std::make_shared<PathFinderOptimized>();
  // The board is captured by value, so the search sees one fixed state. If it was copied at 5
  // applied moves and the board has 6 when the result arrives, the path is out of date and is
  // searched for again from the same cell.
  const auto search = [this, finder = _pathFinder, board = _field.Board(),
                       cell](const std::stop_token& stop) -> Action {
    // There is no path only if the search was abandoned, and then this never runs.
    return [this, cell, path = finder->GetBestMoves(board, cell, stop)] {
      // An earlier path may have moved on meanwhile.
      path->FieldAppliedMovesCounter == _field.Board().AppliedMovesCount ? PlayPath(*path)
                                                                         : CalculatePath(cell);
    };
  };
  const auto onTimeOut = [this] {
    // Abandoned first, so that a late result cannot play a second path for the same drop.
    _search.Abandon();
    TimedSearch::Report("path calculation took too much ms, use simplified search");
    ApplySimplePath();
  };
  _search.Start(search, PathCalculationTimeThreshold, onTimeOut, [this] { ApplySimplePath(); });
}

void InputPlayerController::ApplySimplePath() { PlayPath(_field.Analyzer()->GetSimplePath()); }

void BotPlayerController::ContinueTurn() {
  // Stacks, board and remaining drops are copies too, and the captured shared pointer keeps the
  // finder alive even if Finder replaces it.
  const auto search = [this, finder = Finder(), stacks = Hand().TileStacksData(), board = _field.Board(),
                       dropsLeft = DropsLeft()](const std::stop_token& stop) -> Action {
    return [this, move = finder->GetBestMove(stacks, board, dropsLeft, stop)] { Play(move); };
  };
  const auto onTimeOut = [this] {
    // Unlike the human's search, this one is not abandoned: its answer is still played when it
    // comes.
    _search.Hurry();
    TimedSearch::Report("BOT path calculation took too many ms, use simplified search");
  };
  _search.Start(search, BotPathCalculationTimeThreshold, onTimeOut, [this] { Play(std::nullopt); });
}

// A search that may still be running keeps its finder and the plan in it; a new one starts at the same level.
const std::shared_ptr<PathFinderBot>& BotPlayerController::Finder() {
  if (_search.IsBusy()) {
    // The level is carried over by hand, since a new finder knows nothing of the old one's
    // setting.
    const int level = _pathFinder->BotLevel;
    _pathFinder = std::make_shared<PathFinderBot>();
    _pathFinder->BotLevel = level;
  }
  return _pathFinder;
}

void BotPlayerController::Stop() {
  PlayerController::Stop();
  // A stack in flight would otherwise land and play its path after the end.
  _flight.Kill();
}

void BotPlayerController::Play(std::optional<BotMove> move) {
  // Reached with no move when the search gave none; a random one is tried before giving up the
  // turn.
  if (!move) move = _pathFinder->GetRandomMove(Hand().TileStacksData(), _field.Board());
  if (!move) {
    // It has no stack or no cell, so the turn passes.
    SetMovesCount(Turn.MovesCount());
    // A path that leaves the board as it is. With the count set to the turn's full number, say 3
    // of 3, DropsLeft is 0 when MoveMade is raised.
    return PlayPath({.State = _field.Board(), .FieldAppliedMovesCounter = _field.Board().AppliedMovesCount});
  }
  const Ref<TileStackView> stack = Hand().TileStacksViews.at(move->StackIndex);
  PickUp(*stack);
  _flight = Hand()
                .MoveStackToField(*stack, _field.View().FieldToWorldCoordinates(move->Coordinates))
                .BindTo(*this)
                .OnComplete([this, stack, move = std::move(*move)] {
                  // The path was found before take-off, so it is played in the same step as the
                  // landing, with no wait between them.
                  Drop(*stack, move.Coordinates);
                  PlayPath(move.MatchesPath);
                });
}

}  // namespace plumbay
