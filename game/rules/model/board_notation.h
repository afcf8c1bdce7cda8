// Boards as text, for level sources, tools and tests.
//
//   stack   groups from the bottom, each a colour letter (a to k) and an amount: `a4e3`; `-` is no stack
//   cell    `.` open, a stack on an open cell, `#` hole, `R` rewarded, `L` or `L50` locked; `L50a5` holds a
//   stack board   cells apart by spaces, rows by ` / ` move    `0,1>0,0:d4`, as row,column; from equals to
//   for a clear; `-` is no moves
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/model/field_state.h"

namespace plumbay::BoardNotation {

// The parsers throw std::invalid_argument, saying what is wrong.
std::vector<std::string_view> SplitWords(std::string_view text);
int ParseNumber(std::string_view text, int lowest, int highest);
TileType ParseColor(char letter);
TileStackData ParseStack(std::string_view text);
std::vector<TileStackData> ParseStacks(std::string_view text);
Vector2SByte ParseCoordinates(std::string_view text);
std::vector<FieldCellData> ParseRow(std::string_view text);
FieldState ParseBoard(std::string_view text);
// Reads over `board`, keeping its storage, for a caller that reads many. A board that fails to read is left
// half read.
void ParseBoard(std::string_view text, FieldState& board);

std::string ToText(Vector2SByte cell);
std::string ToText(const TileStackData& stack);
std::string ToText(std::span<const TileStackData> stacks);
std::string ToText(const FieldState& board);
std::string ToText(std::span<const Move> moves);

}  // namespace plumbay::BoardNotation
