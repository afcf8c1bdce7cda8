// The stacks that one side plays from. A played slot holds an empty stack until the next hand is drawn.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "game/rules/constants.h"
#include "game/rules/model/tile_stack_data.h"

namespace plumbay {

struct PlayerHand {
  std::vector<TileStackData> HandStacks = std::vector<TileStackData>(Constants::Plumbay::TileStacksInHand);
  Event<> PlayerHandChanged;
  Event<> NewHandDrawn;

  void DrawNewHand(std::vector<TileStackData> stacks);
  // Ignores a slot that the hand does not have.
  void RemoveTileStack(int index);

  bool IsEmpty() const;
  // Whether it has the right number of slots, each with a valid stack or none.
  bool IsValid() const;
};

}  // namespace plumbay
