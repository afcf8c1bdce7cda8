// The greedy stand-in for a search that ran out of time: it gathers the largest family of touching, equally
// topped stacks onto one cell, clears it if it can, and repeats. Quick, and usually worse.
#pragma once

#include "game/rules/model/matches_path.h"

namespace plumbay::PathFinderSimple {

MatchesPath GetBestMoves(const FieldState& field);
// The same moves, without the board they leave.
std::vector<Move> GetMoves(const FieldState& field);

}  // namespace plumbay::PathFinderSimple
