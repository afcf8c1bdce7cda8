// Puts questions to the game's searches in text; README.md has the queries.
#pragma once

#include <iosfwd>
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

  // Answers line by line. A malformed line gets "error" in `answers`, so that the lines stay in step, and its
  // number and fault in `errors`. Returns whether all were well formed.
  bool AnswerAll(std::istream& queries, std::ostream& answers, std::ostream& errors);

  // The boards that the merge searches went on from, over all answers so far. It tells a change in how much
  // a search does from a change in how fast it does it.
  std::uint64_t ExpandedCount() const { return _pathFinder.ExpandedCount() + _lookAhead.ExpandedCount(); }

 private:
  std::string AnswerBest(std::string_view dropped, const FieldState& board);
  std::string AnswerBot(std::span<const std::string_view> levelAndHand, const FieldState& board);

  PathFinderOptimized _pathFinder;
  PathFinderSimple::Greedy _greedy;
  LookAhead _lookAhead;
};

}  // namespace plumbay
