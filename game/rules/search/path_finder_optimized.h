// Finds the best merges and clears that can follow a drop: the most clears, then the most moves. The search
// is exhaustive and can take seconds on a crowded board, so it belongs on a worker with a copy of the board.
// An object serves one thread at a time, and reuses its storage from search to search.
#pragma once

#include <optional>
#include <stop_token>
#include <vector>

#include "game/rules/model/matches_path.h"
#include "game/rules/search/merge_search.h"

namespace plumbay {

class PathFinderOptimized {
 public:
  // The dropped stack already stands on `field`; its cell only breaks ties, and may be empty or off the
  // board. Throws std::invalid_argument for a board that is not valid.
  MatchesPath GetBestMoves(const FieldState& field, Vector2SByte dropped);
  // The same; nothing if it was stopped.
  std::optional<MatchesPath> GetBestMoves(const FieldState& field, Vector2SByte dropped,
                                          const std::stop_token& stop);

  // Only the moves of the same path, for a caller that has no use for the board they lead to.
  std::vector<Move> GetBestMoveList(const FieldState& field, Vector2SByte dropped);

  // The boards that its searches went on from, all told.
  std::uint64_t ExpandedCount() const { return _search.ExpandedCount(); }

 private:
  // The path found on _board, which holds the packed form of `field`; nothing if it was stopped.
  const MergeSearch::Path* Search(const FieldState& field, Vector2SByte dropped, const std::stop_token& stop);

  PackedBoard _board;
  MergeSearch _search;
};

// Plays steps that were found on the packed form of `field` out on a copy of it.
MatchesPath UnpackPath(const FieldState& field, const PackedBoard& board, const MergeSearch::Path& found);

}  // namespace plumbay
