// The two sides of a level: the human, who drags stacks, and the bot, which searches for its drops.
#pragma once

#include "game/board/field/game_field_controller.h"
#include "game/board/players/timed_search.h"
#include "game/board/players/turn_type.h"
#include "game/rules/search/path_finder_bot.h"

namespace plumbay {

class CameraController;
class HudController;

class PlayerController : public virtual Tracked {
 public:
  // The field controller outlives this. A stack in the air is a child of the dragging container.
  PlayerController(GameFieldController& field, Ref<HandView> hand, Ref<SceneObject> draggingContainer)
      : _field(field), _hand(std::move(hand)), _draggingContainer(std::move(draggingContainer)) {}

  // Both give the drops of this turn: as the stack lands, and as its path is handed to the board.
  Event<int> Dropped, MoveMade;
  TurnType Turn;

  HandView& Hand() const { return *_hand; }
  int DropsLeft() const { return Turn.MovesCount() - _movesCount; }
  bool IsOutOfMoves() const { return DropsLeft() <= 0; }
  // A stack has landed and its path is still being searched for.
  bool IsAwaitingPath() const { return _isAwaitingPath; }
  void SetMovesCount(int count) { _movesCount = count; }

  virtual void StartTurn() {}
  // The side may make its next drop.
  virtual void ContinueTurn() {}
  virtual void FinishTurn() {}
  // The level is over or has been left.
  virtual void Stop() { _search.Abandon(); }

 protected:
  void PickUp(TileStackView& stack) const;
  void Drop(TileStackView& stack, Vector2SByte cell);
  void PlayPath(const MatchesPath& path);

  GameFieldController& _field;
  TimedSearch _search;

 private:
  Ref<HandView> _hand;
  Ref<SceneObject> _draggingContainer;
  int _movesCount = 0;
  bool _isAwaitingPath = false;
};

// Nothing is locked while a drop's path is searched for or animated: the next drop may follow at once.
class InputPlayerController : public PlayerController {
 public:
  InputPlayerController(GameFieldController& field, Ref<PlayerHandView> hand,
                        Ref<SceneObject> draggingContainer, Ref<HudController> hud,
                        Ref<CameraController> cameras);

  // For the tutorial. A drop is accepted before its stack lands; the player is idle when a turn starts and
  // after a drag.
  Event<> DragStarted, DropAccepted, BecameIdle;

  void StartTurn() override;
  void FinishTurn() override;
  void Stop() override;

  // The screen point at which a pointer that took the stack at `grip` lets go for the stack, lifted clear of
  // the pointer, to cover the cell at `ground`.
  Vector2 ReleasePointFor(const TileStackView& stack, Vector2 grip, Vector3 ground) const;

 private:
  void OnTileStackDragStarted(TileStackView& stack);
  void OnTileStackDragged(TileStackView& stack);
  void OnTileStackDragEnded(TileStackView& stack);
  Vector3 GroundUnder(Vector2 screenPoint) const;
  // From the ground under the pointer to the stack that a press at `grip` lifted.
  Vector3 LiftOffset(const TileStackView& stack, Vector2 grip) const;
  void CalculatePath(Vector2SByte cell);
  void ApplySimplePath();

  Ref<PlayerHandView> _playerHandView;
  Ref<HudController> _hudController;
  Ref<CameraController> _cameraController;
  Vector3 _dragOffset{0};  // From the ground under the pointer to the stack.
  std::shared_ptr<PathFinderOptimized> _pathFinder = std::make_shared<PathFinderOptimized>();
};

class BotPlayerController : public PlayerController {
 public:
  using PlayerController::PlayerController;

  // How many drops it looks ahead.
  void SetLevel(int level) { Finder()->BotLevel = level; }
  void StartTurn() override { Turn.Reset(); }
  void ContinueTurn() override;
  void Stop() override;

 private:
  void Play(std::optional<BotMove> move);
  const std::shared_ptr<PathFinderBot>& Finder();

  std::shared_ptr<PathFinderBot> _pathFinder = std::make_shared<PathFinderBot>();
  Tween _flight;
};

}  // namespace plumbay
