/*
 * Replaces or empties the slots of a hand, then tells the listeners; a new hand raises
 * PlayerHandChanged before NewHandDrawn.
 */
#include "game/rules/model/player_hand.h"

#include <algorithm>

namespace plumbay {

void PlayerHand::DrawNewHand(std::vector<TileStackData> stacks) {
  HandStacks = std::move(stacks);
  PlayerHandChanged();
  NewHandDrawn();
}

void PlayerHand::RemoveTileStack(int index) {
  if (index < 0 || index >= std::ssize(HandStacks)) return;
  // Emptied rather than erased, so the other slots keep their indices and IsValid its count.
  HandStacks[index] = TileStackData();
  PlayerHandChanged();
}

bool PlayerHand::IsEmpty() const { return std::ranges::all_of(HandStacks, &TileStackData::IsEmpty); }

bool PlayerHand::IsValid() const {
  return std::ssize(HandStacks) == Constants::Plumbay::TileStacksInHand &&
         std::ranges::all_of(HandStacks, &TileStackData::IsValid);
}

}  // namespace plumbay
