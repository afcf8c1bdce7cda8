// What a search answers: the moves that follow a drop, and the board they leave.
#pragma once

#include <vector>

#include "game/rules/model/field_state.h"

namespace plumbay {

struct MatchesPath {
  std::vector<Move> Moves;
  FieldState State;
  int DestructionsCount = 0;  // The greedy search does not count them.
  // The AppliedMovesCount of the board that was searched. The path fits no other.
  int FieldAppliedMovesCounter = 0;
};

}  // namespace plumbay
