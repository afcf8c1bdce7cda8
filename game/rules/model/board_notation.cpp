#include "game/rules/model/board_notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>

namespace plumbay::BoardNotation {
namespace {

constexpr std::string_view Nothing = "-";

// Tested a character at a time, which is quicker than looking each up in a string.
constexpr auto IsDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
constexpr auto IsBlank = [](char letter) {
  return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n';
};
constexpr int PlainLockAmount = 1;  // Of an `L` without a number.

// Cuts the digits off the front of `text`.
std::string_view TakeDigits(std::string_view& text) {
  size_t length = 0;
  while (length < text.size() && IsDigit(text[length])) ++length;
  const std::string_view digits = text.substr(0, length);
  text.remove_prefix(length);
  return digits;
}

// Cuts a group's amount off the front of `text`. Most are one digit, read here; ParseNumber takes the rest
// and says what is wrong with a bad one.
int TakeAmount(std::string_view& text) {
  if (!text.empty() && text[0] >= '1' && text[0] <= '9' && (text.size() == 1 || !IsDigit(text[1]))) {
    const int amount = text[0] - '0';
    text.remove_prefix(1);
    return amount;
  }
  return ParseNumber(TakeDigits(text), 1, TilesGroup::MaxAmount);
}

// Cuts the cell's kind off the front of `text`, leaving its stack.
int TakeLockAmount(std::string_view& text) {
  const char mark = text.front();
  if (mark != '#' && mark != 'R' && mark != 'L') return FieldCellData::FreeLockAmount;
  text.remove_prefix(1);
  if (mark == '#') return FieldCellData::HoleLockAmount;
  if (mark == 'R') return FieldCellData::RewardedLockAmount;
  const std::string_view digits = TakeDigits(text);
  return digits.empty() ? PlainLockAmount : ParseNumber(digits, 1, std::numeric_limits<int>::max());
}

// Replaces what `groups` held, in the storage it had.
void ParseGroupsInto(std::string_view text, std::vector<TilesGroup>& groups) {
  groups.clear();
  groups.reserve(std::ranges::count_if(text, [](char letter) { return !IsDigit(letter); }));
  while (!text.empty()) {
    const TileType color = ParseColor(text.front());
    text.remove_prefix(1);
    groups.emplace_back(color, TakeAmount(text));
  }
}

std::vector<TilesGroup> ParseGroups(std::string_view text) {
  std::vector<TilesGroup> groups;
  ParseGroupsInto(text, groups);
  return groups;
}

// Replaces what `cell` held, keeping the storage of its stack: a tool that reads board after board then
// allocates only for a stack taller than any before it in that place.
void ParseCellInto(std::string_view text, FieldCellData& cell) {
  const int lockAmount = TakeLockAmount(text);
  cell.LockAmount = lockAmount;
  cell.StoredCellState = static_cast<int>(FieldCellData::StateFor(lockAmount));
  cell.Coordinates = {};
  cell.StackData.Clear();
  if (text != "." || cell.State() != FieldCellState::Unlocked) ParseGroupsInto(text, cell.StackData.Tiles);
}

// Calls `take` with each word, in order. Plain loops: the library's searches were not inlined, and the
// words are short.
template <class Take>
void ForEachWord(std::string_view text, Take take) {
  for (size_t start = 0;;) {
    while (start < text.size() && IsBlank(text[start])) ++start;
    if (start == text.size()) return;
    size_t end = start + 1;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    take(text.substr(start, end - start));
    start = end;
  }
}

// In one pass over the text: a row is read over one of the same length, as a run of boards mostly is. One
// that grows makes room at once for as many cells as the rest of the text could hold.
void ParseRowInto(std::string_view text, std::vector<FieldCellData>& row) {
  size_t column = 0;
  ForEachWord(text, [&text, &row, &column](std::string_view word) {
    if (column == row.size()) {
      if (row.size() == row.capacity()) {
        const auto rest = static_cast<size_t>(text.data() + text.size() - word.data());
        row.reserve(column + (rest + 1) / 2);
      }
      row.emplace_back();
    }
    ParseCellInto(word, row[column++]);
  });
  row.resize(column);
}

std::string GroupText(TileType color, int amount) {
  return fmt::format("{}{}", static_cast<char>('a' + static_cast<int>(color)), amount);
}

std::string CellText(const FieldCellData& cell) {
  const std::string stack = cell.StackData.IsEmpty() ? "" : ToText(cell.StackData);
  switch (cell.State()) {
    case FieldCellState::Blocked:
      return "#" + stack;
    case FieldCellState::Rewarded:
      return "R" + stack;
    case FieldCellState::Locked:
      return cell.LockAmount == PlainLockAmount ? "L" + stack : fmt::format("L{}{}", cell.LockAmount, stack);
    default:
      return stack.empty() ? "." : stack;
  }
}

template <class Items, class Describe>
std::string Join(const Items& items, std::string_view separator, Describe describe) {
  std::string text;
  for (const auto& item : items) {
    if (!text.empty()) text += separator;
    text += describe(item);
  }
  return text.empty() ? std::string(Nothing) : text;
}

}  // namespace

std::vector<std::string_view> SplitWords(std::string_view text) {
  // Room for the words of any query at once.
  constexpr size_t MostWords = 8;
  std::vector<std::string_view> words;
  words.reserve(MostWords);
  ForEachWord(text, [&words](std::string_view word) { words.push_back(word); });
  return words;
}

int ParseNumber(std::string_view text, int lowest, int highest) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || number < lowest || number > highest) {
    throw std::invalid_argument(
        fmt::format("expected a number from {} to {}, not '{}'", lowest, highest, text));
  }
  return number;
}

TileType ParseColor(char letter) {
  if (letter < 'a' || letter >= 'a' + TileTypesCount) {
    throw std::invalid_argument(fmt::format("'{}' is no colour: they are a to k", letter));
  }
  return static_cast<TileType>(letter - 'a');
}

TileStackData ParseStack(std::string_view text) {
  return text == Nothing ? TileStackData() : TileStackData(ParseGroups(text));
}

std::vector<TileStackData> ParseStacks(std::string_view text) {
  std::vector<TileStackData> stacks;
  for (const std::string_view word : SplitWords(text)) stacks.push_back(ParseStack(word));
  return stacks;
}

Vector2SByte ParseCoordinates(std::string_view text) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    throw std::invalid_argument(fmt::format("expected row,column, not '{}'", text));
  }
  constexpr int Last = FieldState::MaxSide - 1;
  return {ParseNumber(text.substr(0, comma), 0, Last), ParseNumber(text.substr(comma + 1), 0, Last)};
}

std::vector<FieldCellData> ParseRow(std::string_view text) {
  std::vector<FieldCellData> row;
  ParseRowInto(text, row);
  return row;
}

FieldState ParseBoard(std::string_view text) {
  FieldState board;
  ParseBoard(text, board);
  return board;
}

void ParseBoard(std::string_view text, FieldState& board) {
  board.AppliedMovesCount = 0;
  board.FieldCells.resize(static_cast<size_t>(std::ranges::count(text, '/')) + 1);
  size_t row = 0;
  for (size_t start = 0; start <= text.size(); ++row) {
    const size_t end = std::min(text.find('/', start), text.size());
    ParseRowInto(text.substr(start, end - start), board.FieldCells[row]);
    start = end + 1;
  }
  // Each cell was checked as it was read, so only the shape is left.
  if (!board.IsRectangle()) {
    throw std::invalid_argument(
        fmt::format("a board is a rectangle of 1 to {} cells a side", FieldState::MaxSide));
  }
  board.ProcessCells();
}

std::string ToText(Vector2SByte cell) { return fmt::format("{},{}", int{cell.x}, int{cell.y}); }

std::string ToText(const TileStackData& stack) {
  return Join(stack.Tiles, "", [](const TilesGroup& group) { return GroupText(group.Type(), group.Amount); });
}

std::string ToText(std::span<const TileStackData> stacks) {
  return Join(stacks, " ", [](const TileStackData& stack) { return ToText(stack); });
}

std::string ToText(const FieldState& board) {
  return Join(board.FieldCells, " / ", [](const auto& row) { return Join(row, " ", CellText); });
}

// Written by hand, because a long path is thousands of numbers: each move is put together in a buffer of
// its own and appended whole.
std::string ToText(std::span<const Move> moves) {
  if (moves.empty()) return std::string(Nothing);
  // A space and "-128,-128>-128,-128:k255", the longest a move can be written.
  constexpr size_t LongestMove = 25;
  // The parts of a move are signed bytes and an unsigned one, so have at most three digits.
  const auto put = [](char* out, int number) {
    if (number < 0) *out++ = '-';
    const unsigned magnitude =
        number < 0 ? 0U - static_cast<unsigned>(number) : static_cast<unsigned>(number);
    if (magnitude >= 100) *out++ = static_cast<char>('0' + magnitude / 100);
    if (magnitude >= 10) *out++ = static_cast<char>('0' + magnitude / 10 % 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
    return out;
  };
  std::string text;
  text.reserve(moves.size() * (LongestMove - 8));
  for (const Move& move : moves) {
    char written[LongestMove];
    char* end = written;
    if (!text.empty()) *end++ = ' ';
    end = put(end, move.From.x);
    *end++ = ',';
    end = put(end, move.From.y);
    *end++ = '>';
    end = put(end, move.To.x);
    *end++ = ',';
    end = put(end, move.To.y);
    *end++ = ':';
    *end++ = static_cast<char>('a' + static_cast<int>(move.Type));
    end = put(end, move.Amount);
    text.append(written, end);
  }
  return text;
}

}  // namespace plumbay::BoardNotation
