/*
 * Plays single levels of the whole game, against the bot and alone, and checks how each ends and
 * what a restart finds. A test sets up a board and hands in text with Resume, acts through Player,
 * then compares the level's state, the texts on screen and the recorded analytics events. Launch
 * stands for quitting and starting again, and PressPlay returns to the level. The game moves on as
 * Player acts or waits, so the place of a wait between two actions is often the very thing tested.
 */
#include <filesystem>

#include "engine/base/files.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas/screen_space.h"
#include "game/board/hands/hand_views.h"
#include "game/rules/model/board_notation.h"
#include "game/screens/win/win_screen_field.h"
#include "modules/core/application/application_utils.h"
#include "tests/whole_game_support/game_test.h"
#include "tests/whole_game_support/noting_keeper.h"

namespace plumbay {
namespace {

using namespace testing;

// Four rows of four empty cells, the rows parted by slashes. In the same notation a9 is a stack of
// nine a tiles, and c2d1 holds two of c and one of d.
constexpr char OpenBoard[] = ". . . . / . . . . / . . . . / . . . .";

class LevelTest : public GameTest {
 protected:
  // Losses and ties end on the screen named win_screen too, so one wait serves every result. The
  // first finish event on record is the one read.
  std::string Result() {
    Player.Await("win_screen");
    return Native().Events("g_game_finish").at(0).Parameter("result");
  }

  // Whether the first button of the result leads to another level than this.
  bool NextIsAnotherLevel() {
    // Copied before the tap, since Level() afterwards answers for the level that the button
    // opened.
    const std::string played = Level()->LevelId;
    Player.Tap("next");
    Player.Await("game_screen");
    return Level()->LevelId != played;
  }

  static std::string StackAt(int8_t row, int8_t column) {
    return BoardNotation::ToText(Level()->FieldState->At({row, column}).StackData);
  }
};

TEST_F(LevelTest, QuittingAndComingBackFindsEverythingAsItWas) {
  Resume({"a9 . . . / . . . . / . . . . / . . . e2", "a3 c2d1 f4"});
  Player.Drop(0, 0, 1);
  Player.Wait(3);
  Player.Turn(90);
  Player.Wait(1);
  const std::string left = Standing();
  // Makes sure that the drop and the turn are part of the text compared after the restart;
  // otherwise two standings that both missed them would pass as equal.
  EXPECT_THAT(
      left, AllOf(HasSubstr("hand - c2d1 f4"), HasSubstr("drop 1 of the player"), Not(HasSubstr("yaw -45"))));
  // The dropped a3 joins the a9 beside it: 9 + 3 = 12 tiles, so 12 points over a start 50 short of
  // the target.
  EXPECT_EQ(Level()->Scores, Target() - 50 + 12);

  Launch();
  PressPlay();
  Player.WaitForTurn();
  EXPECT_EQ(Standing(), left);
}

TEST_F(LevelTest, QuittingInTheFrameOfADropStillCountsIt) {
  Resume({OpenBoard, "a1 e1 f1"});
  Player.Drop(0, 0, 0);
  Launch();
  PressPlay();
  Player.Drop(1, 0, 2);
  Player.Drop(2, 2, 0);
  // Only two drops follow the restart, so the turn passes to the bot only if the one before it was
  // counted as the first of three.
  Player.WaitFor("the bot's turn", [] { return Duel()->IsBotTurn; });
}

TEST_F(LevelTest, QuittingDuringTheBotsTurnLetsItFinish) {
  Resume({OpenBoard, "a1 e1 f1"});
  for (const int slot : {0, 1, 2}) Player.Drop(slot, 0, slot);
  Player.WaitFor("the bot's first drop",
                 [] { return Duel()->IsBotTurn && Duel()->ActivePlayerMovesCount == 1; });
  Launch();
  PressPlay();
  Player.WaitForTurn();
  // Sixteen cells less three drops of the player and three of the bot. A bot that began its turn
  // anew after the restart, or lost the rest of it, would leave another number.
  EXPECT_THAT(Level()->FieldState->GetAllEmptyCells(), SizeIs(16 - 6));
}

TEST_F(LevelTest, TheBoardCannotBeTurnedInTheBotsTurn) {
  Resume({OpenBoard, "a1 e1 f1"});
  // Tells whether a swipe changed the angle. The same swipe must work once the player's turn is
  // back, which shows that the refusal before was the turn's doing and not a swipe that missed.
  const auto swipeTurnsIt = [&] {
    const int before = Level()->RotationAngle;
    Player.Drag(Screen::Size() * Vector2(0.9f, 0.5f), Screen::Size() * Vector2(0.5f, 0.35f));
    Player.Wait(0.3);
    return Level()->RotationAngle != before;
  };
  for (const int slot : {0, 1, 2}) Player.Drop(slot, 0, slot);
  Player.WaitFor("the bot's turn", [] { return Duel()->IsBotTurn; });
  EXPECT_FALSE(swipeTurnsIt());
  Player.WaitForTurn();
  EXPECT_TRUE(swipeTurnsIt());
}

TEST_F(LevelTest, AWinLeadsToTheNextLevel) {
  for (const Opponent opponent : {Opponent::Bot, Opponent::None}) {
    Against = opponent;
    // The a1 dropped beside a9 makes ten tiles, exactly the ten points still needed, so a single
    // drop wins.
    Resume({"a9 . . / . . .", "a1 e1 f1", /*PointsToWin=*/10});
    EXPECT_EQ(static_cast<bool>(Scene::FindComponent<BotHandView>()), opponent == Opponent::Bot);
    Player.Drop(0, 0, 1);
    EXPECT_EQ(Result(), "win");
    EXPECT_TRUE(Shows("Level 6"));
    EXPECT_TRUE(NextIsAnotherLevel());
  }
}

// A level's end waits for no disk: the result screen comes while the writes of the result are still under
// way, and the analytics hear of the win only once they have ended.
// The copies of the profile on disk, as one text.
std::string ProfileOnDisk() {
  std::string copies;
  for (const auto& entry : std::filesystem::directory_iterator(ApplicationUtils::SaveDirectory())) {
    if (!entry.path().filename().string().starts_with("GameProfileData")) continue;
    copies += std::string(AsText(ReadFile(entry.path()).value_or(Bytes{})));
  }
  return copies;
}

TEST_F(LevelTest, AWinIsToldOnceItIsWrittenAndTheGameGoesOnMeanwhile) {
  Against = Opponent::None;
  Resume({"a9 . . / . . .", "a1 e1 f1", /*PointsToWin=*/10});
  const auto disk = std::make_shared<HeldKeeper>();
  const KeptInFor kept(disk);
  // Taken before the drop, so that the last check can tell that the win reached the disk.
  const std::string before = ProfileOnDisk();
  Player.Drop(0, 0, 1);
  Player.Await("win_screen");
  RunFrames(3);
  EXPECT_EQ(disk->WaitedFor, 0) << "the level's end waited for the preferences to be written";
  EXPECT_THAT(Native().Events("g_game_finish"), IsEmpty()) << "the win was told before it was written";
  // Until here the writes were held open, though the result screen had already come. The event may
  // take some frames more, hence the wait that follows.
  disk->EndWrites();
  ASSERT_TRUE(RunUntil([this] { return !Native().Events("g_game_finish").empty(); }));
  ASSERT_THAT(Native().Events("g_game_finish"), SizeIs(1));
  EXPECT_EQ(Native().Events("g_game_finish").at(0).Parameter("result"), "win");
  EXPECT_NE(ProfileOnDisk(), before);
}

// A kill as a won level's save goes, in the frame of the level's end, leaves the win counted, or else the
// level to resume as it was.
TEST_F(LevelTest, AKillAsAWonLevelsSaveGoesKeepsTheWinOrTheLevel) {
  for (const Opponent opponent : {Opponent::None, Opponent::Bot}) {
    Against = opponent;
    Resume({"a9 . . / . . .", "a1 e1 f1", /*PointsToWin=*/10});
    const int won = Profile().TotalFinishedLevels();
    const std::string left = Standing();
    // The kill falls where the win is already counted in memory and the level's save is gone from
    // the disk, the moment at which both could be lost.
    KillAt([&] { return Profile().TotalFinishedLevels() > won; }, [this] { return !IsLevelSavedOnDisk(); });
    Player.Drop(0, 0, 1);
    Player.Await("win_screen");
    // Without a kill the rest would only test an ordinary restart. The game runs on to its result
    // screen even so; what counts is what the next launch finds.
    ASSERT_TRUE(WasKilled());

    Launch();
    Player.Await("main_screen");
    // Either outcome will do, but not a mixture: an unchanged count must come with the level
    // exactly as it stood, and a counted win must be counted once.
    if (Profile().TotalFinishedLevels() == won) {
      PressPlay();
      EXPECT_EQ(Standing(), left) << "the level was neither won nor kept";
    } else {
      EXPECT_EQ(Profile().TotalFinishedLevels(), won + 1);
      EXPECT_TRUE(Shows("Level 6"));
    }
  }
}

TEST_F(LevelTest, AFullBoardLeadsToTheSameLevel) {
  for (const Opponent opponent : {Opponent::Bot, Opponent::None}) {
    Against = opponent;
    // One cell is free, and the e1 dropped there matches none of its neighbours, so the board is
    // full after one move.
    Resume({"a1 . / c1 d1", "e1 e1 e1"});
    Player.Drop(0, 0, 1);
    EXPECT_EQ(Result(), opponent == Opponent::Bot ? "tie" : "lose");
    EXPECT_EQ(Shows("The Board Is Full!"), opponent == Opponent::Bot);
    // This also opens the level again, so the score read next is that of the new attempt.
    EXPECT_FALSE(NextIsAnotherLevel());
    EXPECT_EQ(Level()->Scores, 0) << "The save is gone";
  }
}

TEST_F(LevelTest, SoDoesALossToTheBot) {
  // The bot's stacks of 60 exceed the 50 points to win, so its turn decides the level.
  Resume({OpenBoard, "a1 e1 f1", 50, "b60 c60 d60"});
  for (const int slot : {0, 1, 2}) Player.Drop(slot, 0, slot);
  EXPECT_EQ(Result(), "lose");
  EXPECT_FALSE(NextIsAnotherLevel());
}

// The third drop fills the board while the second's tiles are still flying; it must be given its merges, and
// they must score for the player.
TEST_F(LevelTest, ADropDuringAnAnimationIsPlayedOutBeforeTheTurnEnds) {
  for (const double pause : {0.0, 0.2, 0.4, 0.6, 0.8}) {
    // The last e1 lands beside e9 and makes ten, which scores 10: 50 short becomes 40 short. The
    // four a tiles joined by the second drop add nothing.
    Resume({"a2 . # e9 . # .", "f1 a2 e1"});
    Player.Drop(0, 0, 6);
    Player.Drop(1, 0, 1);
    Player.Wait(pause);
    Player.Drop(2, 0, 4);
    Player.WaitFor("the bot's turn", [] { return Duel()->IsBotTurn; });
    EXPECT_EQ(Level()->Scores, Target() - 40) << pause;
    EXPECT_EQ(Duel()->BotScores, 0) << pause;
  }
}

TEST_F(LevelTest, TheBoardSnapsToTheNearerQuarter) {
  Resume({OpenBoard, "a1 e1 f1"});
  const auto yawAfterTurning = [&](float degrees) {
    Player.Turn(degrees);
    Player.Wait(1);
    return std::abs(
        DeltaAngle(GameDataBase::InitialRotationAngle, static_cast<float>(Level()->RotationAngle)));
  };
  // Either side of the halfway 45 degrees: 44 falls back to where it began, so the next turn
  // starts from there too, and 46 goes on to 90.
  EXPECT_EQ(yawAfterTurning(44), 0);
  EXPECT_EQ(yawAfterTurning(46), 90);
  // Cells are named by the board's own rows and columns, so the drop must reach the same cell on
  // the turned board.
  Player.Drop(0, 0, 3);
  EXPECT_EQ(StackAt(0, 3), "a1");
}

TEST_F(LevelTest, TheBackKeyLeavesAndTheMenuContinues) {
  LaunchToMenu();
  EXPECT_TRUE(Shows("Level 5"));
  PressPlay();
  Player.WaitForTurn();
  const std::string left = Standing();
  Player.Back();
  PressPlay();
  Player.WaitForTurn();
  EXPECT_EQ(Standing(), left);
  EXPECT_THAT(Native().EventNames(), IsSupersetOf({"g_game_start", "g_game_quit", "g_game_continue"}));
}

TEST_F(LevelTest, AloneTheResultFollowsInFourSecondsWhateverTheBackKeyDoes) {
  Against = Opponent::None;
  Resume({"a9 . . / . . .", "a1 e1 f1", /*PointsToWin=*/10});
  Player.Drop(0, 0, 1);
  Player.WaitFor("the end", [&] { return !Native().Events("g_game_finish").empty(); });
  const double end = Time::Now();
  // Clears the record so that the first screen event found below is the first after the end; a
  // screen opened by the back key would show up in its place.
  Native().Forget();
  Player.Back();
  Player.WaitFor("the result", [&] { return !Native().Events("g_screen").empty(); });
  EXPECT_EQ(Native().Events("g_screen").at(0).Parameter("screen"), "win_screen");
  EXPECT_NEAR(Time::Now() - end, 4.0, 0.2);
  Player.Await("win_screen");
  const auto preview = ScreenSpace::FindVisible("Preview");
  ASSERT_TRUE(preview);
  EXPECT_TRUE(preview->Object->GetComponentInChildren<WinScreenField>()) << "the board's picture";
}

TEST_F(LevelTest, CarelessPlayFillsTheBoardAndStopsBeforeTheResult) {
  Against = Opponent::None;
  Resume({"a1 . . / c1 d1 b1", "e1 e1 e1"});
  Native().Forget();
  Player.Autoplay(Driver::Play::Careless);
  EXPECT_THAT(Native().Events("g_game_finish"), SizeIs(1));
  // Checked before Result, which waits for that very screen. The level has ended by now, but its
  // result is not yet shown.
  EXPECT_THAT(Native().Events("g_screen"), IsEmpty());
  EXPECT_THAT(Level()->FieldState->GetAllEmptyCells(), IsEmpty());
  EXPECT_EQ(Result(), "lose");
}

TEST_F(LevelTest, RandomInputBreaksNothingAndTheGameCanStillBePlayed) {
  for (const Opponent opponent : {Opponent::Bot, Opponent::None}) {
    Against = opponent;
    LaunchToMenu();
    Native().SetAdverts(AdvertOutcome::Watched);
    const std::map<std::string, int> opened = Player.Monkey(200);
    EXPECT_THAT(opened, Contains(Key("main_screen")));
    EXPECT_GT(opened.size(), 1) << "Random input never left the menu, or its screens went uncounted";
    // Random input may stop on any screen, so a new launch gives the play that follows a known
    // start.
    Launch();
    PressPlay();
    Player.Autoplay();
    Player.Await("win_screen");
  }
}

}  // namespace
}  // namespace plumbay
