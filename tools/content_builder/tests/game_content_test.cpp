/*
 * Parses one small but full source, then breaks it one piece at a time and checks the complaint.
 * The source stays in memory, and ReadSections is given the name all.txt, with which the expected
 * places begin.
 */
#include "tools/content_builder/game_content.h"

#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "game/rules/model/board_notation.h"

namespace plumbay {
namespace {

// The cases below name lines of this text, so a line added or removed here shifts the places they
// expect.
constexpr std::string_view Source = R"([level one]  // Line 1
alone: 150
versus: 100
colors: kabcdefghi
a1b2 .  L50
#    R  c3
[settings]
version: 1.1.0
points per tile: 2
tutorial: one
[segments alone]
50 | 2 | 0 1 | 5 5
last | 3 | 1 | 1
[segments versus]
last | 4 | 1 | 1
[segments bot]
last | 5 | 1 | 1
[smartstacks]
1 | 2 | 3
[sequence]
one // Line 21
)";

GameContent Parse(std::string_view text) { return GameContent::Parse(ReadSections("all.txt", text)); }

TEST(GameContentTest, ReadsEverySection) {
  const GameContent content = Parse(Source);
  const LevelConfig& level = content.Levels.at("one");
  EXPECT_EQ(BoardNotation::ToText(level.FieldState), "a1b2 . L50 / # R c3");
  // Each colour letter becomes one hex digit, a as 0 up to k as A, with the first letter lowest:
  // 'kabcdefghi' ends in 0A, and its last letter, i, is the leading 8.
  EXPECT_EQ(std::tuple(level.TargetSingle, level.TargetMulti, level.ColorsOrder),
            std::tuple(150, 100, 0x876543210A));
  const GameSettings& settings = content.Settings;
  EXPECT_EQ(settings.PointsPerTile, 2);
  EXPECT_EQ(settings.SegmentsPlayerSingle.at(0).SizeWeights, (std::vector{0, 1}));
  // The rows give no level; the second one gets 2 from its position.
  EXPECT_EQ(settings.SegmentsPlayerSingle.at(1).Level, 2);
  EXPECT_EQ(settings.SegmentsPlayerMulti.at(0).ColorsTotal, 4);
  EXPECT_EQ(settings.SegmentsBot.at(0).ColorsTotal, 5);
}

TEST(GameContentTest, RefusesWhatCannotBePlayedAndSaysWhere) {
  // In the case of equal tops, a1b2 has its last group, b, on top, and 0,0 counts as a neighbour
  // of 1,1.
  for (const auto& [sound, broken, complaint] : {
           std::tuple{"R  c3", "R", "all.txt:6: the board is ragged"},
           {" .  L50", " # L50", "all.txt:1: the board has no empty open cell"},
           {"#    R", "#d1 R", "all.txt:6: the stack at 1,0 stands on a hole"},
           {"R  c3", "Rd1 c3", "all.txt:6: the stack at 1,1 stands on a rewarded cell"},
           {"R  c3", "b1 c3", "all.txt:5: the stack at 0,0 touches an equal top at 1,1"},
           {"c3", "c10", "all.txt:6: the stack at 1,2 would clear"},
           {"c3", "c1c2", "all.txt:6: the stack at 1,2 has two groups"},
           {"c3", "z3", "all.txt:6: 'z' is no colour"},
           {"versus: 100", "versus: 0", "all.txt:3: expected a number from 1"},
           {"versus: 100", "verse: 100", "all.txt:3: unknown key"},
           {"versus: 100", "", "all.txt:1: 'versus' is missing"},
           {"kabcd", "kabca", "all.txt:4: colour 'a' is repeated"},
           {"| 0 1 |", "| 0 0 |", "all.txt:12: the weights sum to 0"},
           {"| 5 5", "| 0", "all.txt:12: the weights sum to 0"},
           {"| 5 5", "| 5 5 5", "all.txt:12: the colour weights outnumber"},
           {"last | 3", "40 | 3", "all.txt:13: the caps must rise"},
           {"one //", "two //", "all.txt:21: there is no level 'two'"},
           {"tutorial: one", "tutorial: two", "all.txt:10: there is no level 'two'"},
           {"[sequence]", "[level one]", "all.txt:20: [level one] is given twice"},
           {"[smartstacks]", "", "no source has the section [smartstacks]"},
       }) {
    // Blanking a piece leaves its line break, so later places still hold. Without [smartstacks]
    // its row falls to [segments bot], and the missing section must still be what is reported.
    const std::string text = Replace(Source, sound, broken);
    EXPECT_THAT([&] { Parse(text); }, testing::ThrowsMessage<ContentError>(testing::StartsWith(complaint)));
  }
}

}  // namespace
}  // namespace plumbay
