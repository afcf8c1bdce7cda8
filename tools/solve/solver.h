// Puts questions to the game's searches in text; README.md has the queries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/rules/search/look_ahead.h"
#include "game/rules/search/path_finder_optimized.h"
#include "game/rules/search/path_finder_simple.h"

namespace plumbay {

class Solver {
 public:
  // Throws std::invalid_argument for a malformed query.
  std::string Answer(std::string_view query);

  // Answers each line of `queries` (the last may lack its newline) with a line in `answers`. A malformed line
  // gets "error" there, so that the lines stay in step, and its number and fault go to `errors`. Lines are
  // numbered on from earlier calls, so that the queries may come in pieces of whole lines. Returns whether
  // all were well formed.
  bool AnswerLines(std::string_view queries, std::string& answers, std::string& errors);

  // The boards that the merge searches went on from, over all answers so far. It tells a change in how much
  // a search does from a change in how fast it does it.
  std::uint64_t ExpandedCount() const { return _pathFinder.ExpandedCount() + _lookAhead.ExpandedCount(); }

 private:
  std::string AnswerBest(std::string_view dropped, const FieldState& board);
  std::string AnswerBot(std::span<const std::string_view> levelAndHand, const FieldState& board);

  // Read over for each query, so that its storage is kept.
  FieldState _board;
  PathFinderOptimized _pathFinder;
  PathFinderSimple::Greedy _greedy;
  LookAhead _lookAhead;
  int _linesRead = 0;
};

}  // namespace plumbay
