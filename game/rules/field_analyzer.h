// Answers questions about the board in play. While a path is animated the live board lags behind what is
// already decided, so most questions go to the expected board: the one the latest path will leave.
// Main thread only. A worker searches a copy of the board, and its path comes back through ExpectPath.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/rules/model/matches_path.h"
#include "game/rules/players.h"
#include "game/rules/search/path_finder_optimized.h"

namespace plumbay {

class FieldAnalyzer {
 public:
  // The live board is also the expected one until a path is known.
  void Init(std::shared_ptr<const FieldState> fieldState);

  // These two search the live board here and now, and expect the result. A failed best search is reported
  // and gives nothing.
  std::optional<MatchesPath> GetBestPath(Vector2SByte coordinates);
  MatchesPath GetSimplePath();
  // Expects a path that was found elsewhere: by a worker, or by the bot.
  void ExpectPath(const MatchesPath& path);

  // On the live board.
  bool CheckIsAnyMoveAvailable() const;
  WinnerType CheckIsGameFinished(const IScoresManager& scores) const;

  // On the expected board, counting open cells only.
  bool CheckIsFieldClear() const;
  float GetProgress() const;  // The share of cells that are covered.

  // For each colour, the most top tiles of it that lie around one free cell of the expected board.
  std::map<TileType, int> GetExistingTypes() const;
  // The top tiles, summed by colour, around the free cell where a drop could gather the most. Of equal cells,
  // the first with the most colours.
  std::vector<TilesGroup> GetEasyCellNeighboursTypes() const;

 private:
  const FieldState& Live() const;
  const FieldState& Expected() const { return _fieldStateFinal ? *_fieldStateFinal : Live(); }

  std::shared_ptr<const FieldState> _fieldState;
  std::optional<FieldState> _fieldStateFinal;
  PathFinderOptimized _pathFinder;
};

}  // namespace plumbay
