/*
 * Parses one level's section into its board, two targets and colour order. The board is read whole
 * before its stacks are checked, because a stack is also compared with its neighbours, which may
 * stand in later rows. Each fault is reported at the source line it comes from.
 */
#include "tools/content_builder/level_source.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/rules/constants.h"
#include "game/rules/model/board_notation.h"

namespace plumbay {
namespace {

std::int64_t ParseColorsOrder(std::string_view letters) {
  if (letters.size() != BitPacking::NumbersCount)
    throw std::invalid_argument("the order takes ten colour letters");
  BitPacking::Numbers numbers{};
  for (size_t i = 0; i < letters.size(); ++i) {
    // find gives the first place of the letter, so a different index means a repeat: in "abca" the
    // last 'a' is at 3 but is found at 0.
    if (letters.find(letters[i]) != i)
      throw std::invalid_argument(fmt::format("colour '{}' is repeated", letters[i]));
    numbers[i] = static_cast<int>(BoardNotation::ParseColor(letters[i]));
  }
  return BitPacking::PackNumbers(numbers);
}

// A start board must be at rest: no stack ready to clear, no equal groups next to each other
// within a stack, and no equal tops side by side.
void CheckStack(const FieldState& board, Vector2SByte place, const SourceLine& line) {
  const FieldCellData& cell = board.At(place);
  const TileStackData& stack = cell.StackData;
  if (stack.IsEmpty()) return;
  const auto refuse = [&](std::string_view fault) {
    line.Refuse(fmt::format("the stack at {} {}", BoardNotation::ToText(place), fault));
  };
  if (cell.State() == FieldCellState::Blocked) refuse("stands on a hole");
  if (cell.State() == FieldCellState::Rewarded) refuse("stands on a rewarded cell");
  if (stack.TopTilesAmountStraight() >= Constants::Plumbay::TilesThreshold) refuse("would clear by itself");
  if (std::ranges::adjacent_find(stack.Tiles, {}, &TilesGroup::Type) != stack.Tiles.end()) {
    refuse("has two groups of one colour in a row");
  }
  for (const Vector2SByte neighbour : board.Neighbours(place)) {
    const TileStackData& other = board.At(neighbour).StackData;
    if (!other.IsEmpty() && other.TopTileTypeStraight() == stack.TopTileTypeStraight()) {
      refuse("touches an equal top at " + BoardNotation::ToText(neighbour));
    }
  }
}

FieldState ParseStartBoard(const SourceSection& section) {
  FieldState board;
  for (const SourceLine& line : section.Rows) {
    board.FieldCells.push_back(line.Parse(BoardNotation::ParseRow));
    // Tested after each row, so the refused line is the one that spoiled the board.
    if (!board.IsValid()) line.Refuse("the board is ragged or too large");
  }
  // A place's x is its row, and so also the index of its source line.
  for (const Vector2SByte place : board.AllCoordinates()) CheckStack(board, place, section.Rows[place.x]);
  if (board.GetAllEmptyCells().empty()) section.Title.Refuse("the board has no empty open cell");
  return board;
}

}  // namespace

int ParsePositive(std::string_view text) {
  constexpr int Largest = 1'000'000;  // Leaves sums and products room in an int.
  return BoardNotation::ParseNumber(text, 1, Largest);
}

// LevelId is left for the caller to set, from the section's title.
LevelConfig ParseLevel(const SourceSection& section) {
  section.ExpectKeys({"alone", "versus", "colors"});
  return {.FieldState = ParseStartBoard(section),
          .TargetSingle = section.Values.at("alone").Parse(ParsePositive),
          .TargetMulti = section.Values.at("versus").Parse(ParsePositive),
          .ColorsOrder = section.Values.at("colors").Parse(ParseColorsOrder)};
}

}  // namespace plumbay
