/*
 * Checks that fixed turn types keep one move count, while the random type yields exactly 1, 2 and
 * 3 over fifty resets.
 */
#include "game/board/players/turn_type.h"

#include <gtest/gtest.h>

#include <set>

namespace plumbay {
namespace {

TEST(TurnType, OnlyARandomTurnChangesItsLength) {
  using enum MultiplayerTurnsType;
  // A fixed seed makes the draws repeatable.
  SharedRandom::Seed(1);
  for (const auto& [type, expected] :
       {std::pair{Single, std::set{1}}, {Triple, {3}}, {MultiplayerTurnsType::Random, {1, 2, 3}}}) {
    TurnType turn(type);
    std::set<int> lengths;
    for (int i = 0; i < 50; ++i) {
      turn.Reset();
      lengths.insert(turn.MovesCount());
    }
    EXPECT_EQ(lengths, expected);
  }
}

}  // namespace
}  // namespace plumbay
