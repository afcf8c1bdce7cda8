/*
 * Packs the board, runs the merge search on it and translates the steps found back into moves.
 * Steps are read through the same _board that Search loaded, so a result must be unpacked before
 * the next search.
 */
#include "game/rules/search/path_finder_optimized.h"

namespace plumbay {

MatchesPath PathFinderOptimized::GetBestMoves(const FieldState& field, Vector2SByte dropped) {
  // A default token has no stop source and can never request a stop, so a path is present.
  return GetBestMoves(field, dropped, std::stop_token()).value();
}

std::vector<Move> PathFinderOptimized::GetBestMoveList(const FieldState& field, Vector2SByte dropped) {
  const MergeSearch::Path& found = *Search(field, dropped, std::stop_token());
  std::vector<Move> moves;
  moves.reserve(found.Steps.size());
  for (const PackedBoard::Step& step : found.Steps) moves.push_back(_board.ToMove(step));
  return moves;
}

std::optional<MatchesPath> PathFinderOptimized::GetBestMoves(const FieldState& field, Vector2SByte dropped,
                                                             const std::stop_token& stop) {
  const MergeSearch::Path* found = Search(field, dropped, stop);
  if (!found) return std::nullopt;
  return UnpackPath(field, _board, *found);
}

const MergeSearch::Path* PathFinderOptimized::Search(const FieldState& field, Vector2SByte dropped,
                                                     const std::stop_token& stop) {
  _board.Load(field);
  // A drop off the board becomes NoDrop before ToCell is asked, and the search still runs.
  const auto cell = field.Contains(dropped) ? _board.ToCell(dropped) : MergeSearch::NoDrop;
  return _search.Run(_board, cell, stop);
}

MatchesPath UnpackPath(const FieldState& field, const PackedBoard& board, const MergeSearch::Path& found) {
  // The counter is read from `field`, so it keeps its value from before the path's moves.
  MatchesPath path{.State = field,
                   .DestructionsCount = found.Destructions,
                   .FieldAppliedMovesCounter = field.AppliedMovesCount};
  for (const PackedBoard::Step& step : found.Steps) {
    path.Moves.push_back(board.ToMove(step));
    path.State.ApplyMove(path.Moves.back());
  }
  return path;
}

}  // namespace plumbay
