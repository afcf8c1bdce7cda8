/*
 * Turns lines of text into searches and their results back into text. AnswerLines cuts its input
 * into lines and hands each to Answer, which reads the board, picks the search by the words before
 * the colon and writes out the moves found. Faults travel as std::invalid_argument up to
 * AnswerLines, which turns them into an error line and goes on.
 */
#include "tools/solve/solver.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "game/rules/constants.h"
#include "game/rules/model/board_notation.h"

namespace plumbay {

std::string Solver::Answer(std::string_view query) {
  const size_t colon = query.find(':');
  if (colon == std::string_view::npos) throw std::invalid_argument("expected a query, ':' and a board");
  const auto words = BoardNotation::SplitWords(query.substr(0, colon));
  // The board is read before the kind of query is looked at, so a query with both wrong is
  // reported for its board.
  BoardNotation::ParseBoard(query.substr(colon + 1), _board);
  const FieldState& board = _board;

  const auto is = [&](std::string_view kind, size_t arguments) {
    // The number of words must fit exactly; a known kind with a word too many or too few ends at
    // the throw below.
    return words.size() == 1 + arguments && words[0] == kind;
  };
  if (is("best", 1)) return AnswerBest(words[1], board);
  if (is("greedy", 0)) return BoardNotation::ToText(_greedy.GetMoves(board));
  if (is("bot", 1 + Constants::Plumbay::TileStacksInHand))
    return AnswerBot(std::span(words).subspan(1), board);
  throw std::invalid_argument("expected 'best ROW,COLUMN', 'greedy' or 'bot LEVEL STACK STACK STACK'");
}

std::string Solver::AnswerBest(std::string_view dropped, const FieldState& board) {
  const Vector2SByte cell = BoardNotation::ParseCoordinates(dropped);
  if (!board.Contains(cell)) throw std::invalid_argument(fmt::format("{} is off the board", dropped));
  return BoardNotation::ToText(_pathFinder.GetBestMoveList(board, cell));
}

std::string Solver::AnswerBot(std::span<const std::string_view> levelAndHand, const FieldState& board) {
  const int level = BoardNotation::ParseNumber(levelAndHand[0], 0, Constants::Plumbay::MaxMovesPerTurn);
  std::vector<TileStackData> hand;
  for (const std::string_view stack : levelAndHand.subspan(1))
    hand.push_back(BoardNotation::ParseStack(stack));
  // Empty stacks stay in the hand, so that the indices in the plan match the query, but they
  // cannot be dropped: level 3 with one stack that is not empty looks 1 drop ahead.
  const auto stacksCount = static_cast<int>(std::ranges::count(hand, false, &TileStackData::IsEmpty));

  std::string plan;
  for (const BotMove& move : _lookAhead.GetBestMoves(hand, board, std::min(level, stacksCount))) {
    plan += fmt::format("{}{}@{}", plan.empty() ? "" : " ", move.StackIndex,
                        BoardNotation::ToText(move.Coordinates));
  }
  return plan.empty() ? "-" : plan;
}

bool Solver::AnswerLines(std::string_view queries, std::string& answers, std::string& errors) {
  bool allAnswered = true;
  while (!queries.empty()) {
    // Without a newline find gives npos, the largest size_t, so the minimum makes the rest the
    // last line.
    const size_t end = std::min(queries.find('\n'), queries.size());
    const std::string_view line = queries.substr(0, end);
    // Skips the newline too, if there is one: for a last line "ab", end + 1 is 3 but only 2
    // characters are removed.
    queries.remove_prefix(std::min(end + 1, queries.size()));
    ++_linesRead;
    try {
      // Answer throws before anything is appended, so a failed line leaves no partial answer ahead
      // of its "error".
      answers += Answer(line);
      answers += '\n';
    } catch (const std::invalid_argument& fault) {
      answers += "error\n";
      errors += fmt::format("line {}: {}\n", _linesRead, fault.what());
      allAnswered = false;
    }
  }
  return allAnswered;
}

}  // namespace plumbay
