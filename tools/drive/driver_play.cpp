// The part of the driver that knows the game: its screens, its board and its hand.

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/screen.h"
#include "game/board/game_controller.h"
#include "game/board/view/camera_controller.h"
#include "game/board/view/game_field_view.h"
#include "game/data/level/game_data.h"
#include "game/data/profiles/game_profile_manager.h"
#include "game/services/modes/game_modes.h"
#include "modules/core/context/project_context.h"
#include "modules/ui/windows/windows_manager.h"
#include "tools/drive/driver.h"
#include "tools/simulate/automatic_player.h"

namespace plumbay {
namespace {

constexpr double LiftSeconds = 0.1;
constexpr double SearchSeconds = 0.55;  // By then a drop has its path, however slow the search.
constexpr float TurnRadius = 0.25f;     // Of the screen's shorter side.
// Row and column for the first, second and third tutorial drop.
constexpr Vector2SByte TutorialCells[] = {{4, 0}, {4, 1}, {5, 1}};

// A slot outside the hand gives null, as does a scene without a hand, so callers must test the
// result.
Ref<TileStackView> StackIn(int slot) {
  const auto hand = Scene::FindComponent<PlayerHandView>();
  return hand && slot >= 0 && slot < std::ssize(hand->TileStacksViews) ? hand->TileStacksViews[slot]
                                                                       : nullptr;
}

// The game screen alone is not enough: at least one stack in the hand must also have its collider
// on.
bool IsPlayersTurn() {
  if (!Driver::TakesInput(Constants::ScreenId::GameScreen)) return false;
  for (int slot = 0; slot < Constants::Plumbay::TileStacksInHand; ++slot) {
    if (StackIn(slot) && StackIn(slot)->GetCollider().IsEnabled()) return true;
  }
  return false;
}

bool AreTilesMoving() {
  const auto game = ProjectContext::TryGetInstance<GameController>();
  return game && !game->IsOver() && game->Field().IsAnimating();
}

Vector2 OnScreen(Vector3 point) {
  return Scene::FindComponent<CameraController>()->MainCamera().WorldToScreenPoint(point);
}
Vector2 GroundOnScreen(const Component& thing) {
  // Height is zeroed to get the point on the ground under the thing, which for a lifted stack
  // differs from where the stack itself appears.
  return OnScreen(thing.Owner().Position() * Vector3(1, 0, 1));
}

Vector2 CellOnScreen(int row, int column) {
  // Vector2SByte holds signed bytes, so without this test row 260 would wrap to 4 and name another
  // cell.
  const bool fits = std::in_range<std::int8_t>(row) && std::in_range<std::int8_t>(column);
  const auto cell = fits ? Scene::FindComponent<GameFieldView>()->CellAt(Vector2SByte(row, column)) : nullptr;
  if (!cell) throw DriveError(fmt::format("There is no cell at {},{}", row, column));
  return GroundOnScreen(*cell);
}

}  // namespace

// A feature's own window manager lies beside the scene's.
bool Driver::TakesInput(std::string_view screenId) {
  return std::ranges::any_of(Scene::FindComponents<WindowsManager>(),
                             [&](const Ref<WindowsManager>& windows) {
                               const auto top = windows->GetTop();
                               return top && top->ScreenId() == screenId && top->IsSubscribed();
                             });
}

void Driver::Await(const std::string& screenId) {
  WaitFor("the screen " + screenId, [&] { return TakesInput(screenId); });
}

void Driver::WaitForTurn() { WaitFor("the player's turn", IsPlayersTurn); }

void Driver::Drop(int slot, int row, int column) {
  WaitForTurn();
  const Ref<TileStackView> stack = StackIn(slot);
  if (!stack) throw DriveError(fmt::format("There is no stack in slot {}", slot));
  const Vector2 cell = CellOnScreen(row, column);
  const Vector2 grip = OnScreen(stack->Owner().Position());
  Press(grip);
  // The stack rises clear of the finger, and it is the stack that must end over the cell.
  Wait(LiftSeconds);
  // Measured after the lift, so that the travel brings the stack, not the finger, to the cell.
  // With the grip at 100,50, the stack's ground point at 100,80 and the cell at 300,400, the
  // finger moves by 200,320 and ends at 300,370.
  const Vector2 way = cell - GroundOnScreen(*stack);
  Sweep([=](float share) { return grip + way * share; });
}

void Driver::TapCell(int row, int column) {
  Await(Constants::ScreenId::GameScreen);
  TapAt(CellOnScreen(row, column));
}

void Driver::Turn(float degrees) {
  WaitForTurn();
  const Vector2 centre = OnScreen(Scene::FindComponent<GameFieldView>()->Owner().Position());
  const float radius = TurnRadius * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
  const auto arc = [=](float share) {
    // Share 0 is 90 degrees, straight to the right of the centre. With sine on x and cosine on y,
    // a growing angle runs clockwise where y points up.
    const float angle = glm::radians(90 + degrees * share);
    return centre + radius * Vector2(std::sin(angle), std::cos(angle));
  };
  Press(arc(0));
  Sweep(arc);
}

void Driver::Autoplay(Play play) {
  // Once the game has decided, what follows is the ending's to show.
  const auto isOver = [] {
    const auto game = ProjectContext::TryGetInstance<GameController>();
    return (game && game->IsOver()) || Driver::TakesInput(Constants::ScreenId::WinScreen);
  };
  AutomaticPlayer player;
  while (true) {
    // The level can end without another turn, so its ending must also stop this wait.
    WaitFor("the player's turn", [&] { return IsPlayersTurn() || isOver(); });
    const auto level = ProjectContext::GetInstance<IGameModeController>()->GameData();
    // Gives the last drop's search time to finish; otherwise the next wait could find the tiles at
    // rest before they have begun to move.
    Wait(SearchSeconds);
    WaitFor("the tiles to settle", [&] { return !AreTilesMoving() || isOver(); });
    if (isOver()) return;
    // The waits above ran frames, so the turn may have passed; the round then starts over.
    if (!IsPlayersTurn()) continue;

    const auto game = ProjectContext::TryGetInstance<GameController>();
    if (game && game->HasTutorial() &&
        !ProjectContext::GetInstance<GameProfileManager>()->IsTutorialCompleted()) {
      // The count of stacks placed picks both slot and cell: after one drop, slot 1 goes to 4,1.
      const int step = level->StacksPutCount;
      Drop(step, TutorialCells[step].x, TutorialCells[step].y);
    } else if (play == Play::Careless) {
      DropAnywhere(*level);
    } else if (const auto move = player.ChooseDrop(level->PlayerHand->HandStacks, *level->FieldState)) {
      // Drop does not report a refusal, so the count is compared before and after it.
      const int before = level->StacksPutCount;
      Drop(move->StackIndex, move->Coordinates.x, move->Coordinates.y);
      if (level->StacksPutCount == before) throw DriveError("The game refused a legal drop");
    }
  }
}

void Driver::DropAnywhere(const GameDataBase& level) {
  const int before = level.StacksPutCount;
  std::vector<Vector2SByte> cells = level.FieldState->GetAllEmptyCells();
  _random.Shuffle(cells);
  for (const Vector2SByte cell : cells) {
    for (int slot = 0; slot < Constants::Plumbay::TileStacksInHand; ++slot) {
      if (!StackIn(slot) || !StackIn(slot)->GetCollider().IsEnabled()) continue;
      Drop(slot, cell.x, cell.y);
      // The count is read through the reference after the drop, so a change means that the game
      // took the stack.
      if (level.StacksPutCount != before) return;
    }
  }
  throw DriveError("The game refused every drop");
}

}  // namespace plumbay
