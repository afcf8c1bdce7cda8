/*
 * Holds a pointer to the live board and a copy of the board that the latest path ends with. Both
 * searches store that copy through ExpectPath, and the questions about cover and colours then read
 * it. Init comes first: with neither board present, a question that reads one throws.
 */
#include "game/rules/field_analyzer.h"

#include <algorithm>
#include <stdexcept>

#include "game/rules/handled_exceptions.h"
#include "game/rules/search/path_finder_simple.h"

namespace plumbay {
namespace {

int CountOpenCells(const FieldState& field) {
  return static_cast<int>(std::ranges::count(field.AllCoordinates(), FieldCellState::Unlocked,
                                             [&](Vector2SByte cell) { return field.At(cell).State(); }));
}

// The top groups around a cell, summed by colour, in the order the colours are met.
std::vector<TilesGroup> SumTopsAround(const FieldState& field, Vector2SByte cell) {
  std::vector<TilesGroup> sums;
  for (const Vector2SByte neighbour : field.Neighbours(cell)) {
    const TileStackData& stack = field.At(neighbour).StackData;
    if (stack.IsEmpty()) continue;
    auto sum = std::ranges::find(sums, stack.TopTileTypeStraight(), &TilesGroup::Type);
    // Inserting may move the storage, so the iterator is taken anew from what emplace returns.
    if (sum == sums.end()) sum = sums.emplace(sum, stack.TopTileTypeStraight(), 0);
    sum->Amount += stack.TopTilesAmountStraight();
  }
  return sums;
}

}  // namespace

// Drops the earlier expectation, which came from a path on the previous board, so that Expected
// falls back to the new live one.
void FieldAnalyzer::Init(std::shared_ptr<const FieldState> fieldState) {
  _fieldState = std::move(fieldState);
  _fieldStateFinal.reset();
}

const FieldState& FieldAnalyzer::Live() const {
  if (!_fieldState) throw std::logic_error("The field analyzer has no board yet");
  return *_fieldState;
}

// Live is called inside the try, so a missing board is reported too instead of thrown. ExpectPath
// runs only after the search succeeds; a failure leaves the earlier expected board in force.
std::optional<MatchesPath> FieldAnalyzer::GetBestPath(Vector2SByte coordinates) {
  try {
    MatchesPath path = _pathFinder.GetBestMoves(Live(), coordinates);
    ExpectPath(path);
    return path;
  } catch (const std::exception& failure) {
    GameHandledExceptions::Report("PathFinderOptimized", GameHandledExceptionReason::path_calculation,
                                  std::nullopt, failure.what());
    return std::nullopt;
  }
}

MatchesPath FieldAnalyzer::GetSimplePath() {
  MatchesPath path = PathFinderSimple::GetBestMoves(Live());
  ExpectPath(path);
  return path;
}

void FieldAnalyzer::ExpectPath(const MatchesPath& path) { _fieldStateFinal = path.State; }

bool FieldAnalyzer::CheckIsAnyMoveAvailable() const { return !Live().GetAllEmptyCells().empty(); }

// The player's score is tested first, so the player wins if both sides have reached the target. A
// full board is a draw only when neither has.
WinnerType FieldAnalyzer::CheckIsGameFinished(const IScoresManager& scores) const {
  if (scores.Scores() >= scores.TargetScore()) return WinnerType::Player;
  if (scores.ScoresBot() >= scores.TargetScore()) return WinnerType::Opponent;
  return CheckIsAnyMoveAvailable() ? WinnerType::None : WinnerType::Draw;
}

bool FieldAnalyzer::CheckIsFieldClear() const {
  return std::ssize(Expected().GetAllEmptyCells()) == CountOpenCells(Expected());
}

float FieldAnalyzer::GetProgress() const {
  const int open = CountOpenCells(Expected());
  // Avoids a division by zero: a board with no open cells counts as fully covered. Otherwise 10
  // open cells of which 4 are empty give 0.6.
  if (open == 0) return 1;
  return 1 - static_cast<float>(Expected().GetAllEmptyCells().size()) / static_cast<float>(open);
}

std::map<TileType, int> FieldAnalyzer::GetExistingTypes() const {
  std::map<TileType, int> largest;
  for (const Vector2SByte cell : Expected().GetAllEmptyCells()) {
    for (const TilesGroup& sum : SumTopsAround(Expected(), cell)) {
      // A maximum, not a total: 3 yellow tiles around one free cell and 5 around another give 5.
      largest[sum.Type()] = std::max(largest[sum.Type()], sum.Amount);
    }
  }
  return largest;
}

std::vector<TilesGroup> FieldAnalyzer::GetEasyCellNeighboursTypes() const {
  std::vector<TilesGroup> easiest;
  int bestSum = 0;
  for (const Vector2SByte cell : Expected().GetAllEmptyCells()) {
    std::vector<TilesGroup> sums = SumTopsAround(Expected(), cell);
    if (sums.empty()) continue;
    const int sum = std::ranges::max(sums, {}, &TilesGroup::Amount).Amount;
    // If cells give {7}, {7, 2} and {7, 3} in turn, the second replaces the first for its extra
    // colour, and the third, equal in both respects, changes nothing.
    if (sum > bestSum || (sum == bestSum && sums.size() > easiest.size())) {
      bestSum = sum;
      easiest = std::move(sums);
    }
  }
  for (TilesGroup& sum : easiest) sum.Amount = static_cast<std::uint8_t>(sum.Amount);
  return easiest;
}

}  // namespace plumbay
