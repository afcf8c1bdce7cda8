/*
 * Takes level data through whole sessions: a manager hands out the level, the tests change it and
 * run frames, and after a relaunch another manager reads what reached the files. Changes travel to
 * the storage through the save routine, and Unsubscribe ends that routine with one last save.
 * Nothing is stored until the tutorial counts as completed, so the tests that expect a save set
 * that flag first. The later tests cover the counters of a hand, the choice of mode and the timer,
 * and do not relaunch.
 */
#include <limits>

#include "engine/scene/clock_follower.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"
#include "game/data/level/game_data_manager.h"
#include "game/data/level/timer.h"
#include "game/data/settings/features_controller.h"
#include "game/data/tests/data_test.h"
#include "game/rules/model/board_notation.h"
#include "modules/local_data_storage/tests/storage_fixture.h"

namespace plumbay {
namespace {

using namespace BoardNotation;
using testing::ElementsAre;

class GameDataTest : public DataTest {
 protected:
  // Begins a level in a set order: the hand subscription, the save routine, then the board. The
  // cast gives null for a level of another kind and the result is used at once, so the manager has
  // to be a multiplayer one.
  static std::shared_ptr<GameDataMultiplayer> Start(IGameDataManager& manager) {
    const auto level = std::dynamic_pointer_cast<GameDataMultiplayer>(manager.GameData());
    level->SubscribePlayerHand();
    manager.StartSaveRoutine();
    level->SetFieldState(std::make_shared<FieldState>(ParseBoard(". . / R #")));
    return level;
  }

  // Each call builds a new manager on the current storage, so a later call sees what was stored
  // and not the state of an earlier manager.
  GameDataMultiplayerManager Manager() { return {*Storage, GameProfile}; }
};

TEST_F(GameDataTest, ALevelSurvivesARestartAndADeletedOneDoesNot) {
  GameProfile->SetIsTutorialCompleted(true);
  {
    auto manager = Manager();
    const auto level = Start(manager);
    EXPECT_FALSE(level->IsSave);
    level->LevelId = "pond";
    level->BotHand->DrawNewHand(ParseStacks("a1 b2 c3"));
    // The flag picks the side, and true stands for the bot: the 12 comes back in BotScores while
    // Scores stays 0.
    level->SetScore(12, true);
    level->SetFieldRotationAngle(45);
    level->SetIsBotTurn(true);
    RunFrames();
    // Changes made inside the hand and the board, after the first frame, have to be noticed as
    // well. Removing index 1 leaves a gap and does not close the hand up, hence "a1 - c3" below.
    level->BotHand->RemoveTileStack(1);
    level->FieldState->PutStackIntoCell(ParseStack("b2"), {0, 1});
    RunFrames();
  }
  Relaunch();
  auto manager = Manager();
  const auto level = std::dynamic_pointer_cast<GameDataMultiplayer>(manager.GameData());
  EXPECT_TRUE(level->IsSave && level->IsBotTurn && !level->IsDirty);
  EXPECT_EQ(std::tuple(level->LevelId, level->Scores, level->BotScores, level->RotationAngle),
            std::tuple("pond", 0, 12, 45));
  EXPECT_EQ(ToText(*level->FieldState), ". b2 / R #");
  EXPECT_EQ(level->FieldState->At({1, 0}).Coordinates, Vector2SByte(1, 0));
  EXPECT_EQ(ToText(level->BotHand->HandStacks), "a1 - c3");
  // The single-player manager keeps its save apart, so the multiplayer one does not show up there.
  EXPECT_FALSE(GameDataManager(*Storage, GameProfile).IsSaveExists());

  manager.DeleteSave();
  EXPECT_FALSE(manager.IsSaveExists());
  // Deleting puts a fresh level in place and does not wipe the old object: the manager now shows
  // -45, while the level still held here keeps its 12.
  EXPECT_EQ(manager.GameData()->RotationAngle, -45);
  EXPECT_EQ(level->BotScores, 12);
}

TEST_F(GameDataTest, NoFrameWaitsForASaveThatTheDiskHoldsUp) {
  const auto disk = std::make_shared<local_storage::WatchedDisk>();
  // The hold begins before the level does, so no save can reach the disk while the frames below
  // run.
  disk->HoldWrites();
  GameProfile->SetIsTutorialCompleted(true);
  {
    const LocalStorage storage(LocalStorageConfig(), disk);
    GameDataMultiplayerManager manager(storage, GameProfile);
    const auto level = Start(manager);
    RunFrames();
    level->SetScore(7, false);
    RunFrames(3);
    EXPECT_EQ(disk->HeldWrites, 0);
    // The hold has to end before the relaunch, or the 7 could not get to the file that is read
    // there.
    disk->Release();
    manager.Unsubscribe();
  }
  Relaunch();
  EXPECT_EQ(Manager().GameData()->Scores, 7);
}

// The end of a level deletes its save, and the next level may begin at once on the same path.
TEST_F(GameDataTest, NoFrameWaitsForTheEndOfALevelWhoseSaveTheDiskHoldsUp) {
  const auto disk = std::make_shared<local_storage::WatchedDisk>();
  GameProfile->SetIsTutorialCompleted(true);
  {
    const LocalStorage storage(LocalStorageConfig(), disk);
    GameDataMultiplayerManager manager(storage, GameProfile);
    const auto level = Start(manager);
    level->SetScore(7, false);
    RunFrames();
    // One save has to be finished before the hold begins, so that the delete below meets both a
    // stored 7 and a pending 8.
    Workers::WaitUntilIdle();
    ASSERT_TRUE(manager.IsSaveExists());
    disk->HoldWrites();
    level->SetScore(8, false);
    RunFrames();
    manager.Unsubscribe();
    manager.DeleteSave();
    RunFrames(3);
    EXPECT_FALSE(manager.IsSaveExists());
    // A second manager on the same storage agrees, so the answer does not hang on what the first
    // one remembers.
    EXPECT_FALSE(GameDataMultiplayerManager(storage, GameProfile).IsSaveExists());

    manager.DeleteSave();
    const auto next = Start(manager);
    EXPECT_EQ(next->Scores, 0);
    next->SetScore(3, false);
    RunFrames(3);
    // A save that is still on its way does not count as existing.
    EXPECT_FALSE(manager.IsSaveExists());
    EXPECT_EQ(disk->HeldWrites, 0);
    disk->Release();
    manager.Unsubscribe();
  }
  Relaunch();
  // Proves that the order of requests is kept: a late write of the old level would give 8, and a
  // late delete would give 0.
  EXPECT_EQ(Manager().GameData()->Scores, 3);
}

TEST_F(GameDataTest, NothingIsSavedDuringTheTutorial) {
  {
    auto manager = Manager();
    const auto level = Start(manager);
    level->SetScore(10, false);
    RunFrames();
    EXPECT_FALSE(level->IsDirty);
  }
  Relaunch();
  EXPECT_FALSE(Manager().IsSaveExists());
}

TEST_F(GameDataTest, LeavingSavesOnceMoreAndEndsEverythingThatARepeatedStartBegan) {
  GameProfile->SetIsTutorialCompleted(true);
  {
    auto manager = Manager();
    // If subscriptions piled up, a second start would count each hand twice. The counts of 1 and 1
    // at the end rule that out.
    Start(manager);
    const auto level = Start(manager);
    level->PlayerHand->DrawNewHand(ParseStacks("a1 a1 a1"));
    level->BotHand->DrawNewHand(ParseStacks("a1 a1 a1"));
    // No frame has run since the hands were drawn, so their counts reach the file through this
    // last save.
    manager.Unsubscribe();

    level->PlayerHand->DrawNewHand(ParseStacks("b1 b1 b1"));
    EXPECT_FALSE(level->IsDirty);
    // A score set after leaving stays in memory: two frames pass, and the relaunch still reads 0.
    level->SetScore(99, false);
    RunFrames(2);
  }
  Relaunch();
  const auto level = std::dynamic_pointer_cast<GameDataMultiplayer>(Manager().GameData());
  EXPECT_EQ(std::tuple(level->HandsDrawnCount, level->HandsDrawnCountBot, level->Scores),
            std::tuple(1, 1, 0));
}

TEST_F(GameDataTest, ASaveWithABrokenBoardIsReportedAndNeverPlayed) {
  GameProfile->SetIsTutorialCompleted(true);
  {
    auto manager = Manager();
    const auto level = Start(manager);
    // Cuts the second row from two cells to one, so the rows no longer match. The board is still
    // written this way, and it is the loading that has to refuse it.
    level->FieldState->FieldCells[1].pop_back();
    level->SetScore(10, false);
    manager.Unsubscribe();
  }
  Relaunch();
  const auto level = Manager().GameData();
  RunFrames(2);
  EXPECT_FALSE(level->IsSave || level->FieldState);
  EXPECT_THAT(Native().EventNames(), testing::Contains("game_handled_exception"));
}

TEST_F(GameDataTest, EachSideHasItsCountersWhichAreAnnouncedBeforeANewHandResetsThem) {
  auto manager = Manager();
  const auto level = Start(manager);
  // The counters follow whose turn it is, so the player gets one of each and the bot two.
  for (const bool isBot : {false, true, true}) {
    level->SetIsBotTurn(isBot);
    level->IncreaseStacksPutOntoFieldCount();
    level->IncreaseMatchesCount();
    level->IncreaseClearFieldCount();
  }
  level->LevelTime1SPerHand = 5;
  EXPECT_EQ(std::tuple(level->StacksPutCount, level->MatchesCountTotal, level->ClearFieldCountTotal),
            std::tuple(1, 1, 1));

  std::vector<std::tuple<PlayerType, int, int, float>> announced;
  const Connection listening = GameDataBase::HandDrawn().Connect([&](const GameDataBase&, PlayerType side) {
    announced.emplace_back(side, level->MatchesCountPerHandPlayer, level->ClearFieldCountPerHandBot,
                           level->LevelTime1SPerHand);
  });
  for (const auto& hand : {level->PlayerHand, level->BotHand, level->PlayerHand})
    hand->DrawNewHand(ParseStacks("a1 a1 a1"));
  // The first draw still sees the player's 1 match, then resets it, so the second sees 0. The
  // bot's 2 cleared fields and the 5 seconds outlast the player's draw and are gone after the
  // bot's own, so the third sees zeros.
  EXPECT_THAT(announced,
              ElementsAre(std::tuple(PlayerType::Player, 1, 2, 5), std::tuple(PlayerType::Opponent, 0, 2, 5),
                          std::tuple(PlayerType::Player, 0, 0, 0)));
}

TEST_F(GameDataTest, TheModeFollowsTheConfigurationUntilTheSaveIsChosen) {
  FeaturesController features(Services().Config);
  EXPECT_EQ(features.PlayerModeType(), PlayerModeType::Multiplayer);
  // The 2 has to come last, because the manager below is chosen by the mode that this loop leaves
  // behind.
  for (const int value : {0, 1, 3, 2}) {
    UpdateConfig(R"({"core_bot_enabled": )" + std::to_string(value) + "}");
    EXPECT_EQ(features.IsSmartStacksEnabled(), value == 2);
  }
  const auto manager = ChooseGameDataManager(*Storage, GameProfile, features);
  EXPECT_FALSE(std::dynamic_pointer_cast<GameDataMultiplayer>(manager->GameData()));

  // The choice of a manager has fixed the mode. In the loop a 1 turned smart stacks off, and here
  // it changes nothing.
  UpdateConfig(R"({"core_bot_enabled": 1})");
  EXPECT_EQ(features.PlayerModeType(), PlayerModeType::SinglePlayer);
  EXPECT_TRUE(features.IsSmartStacksEnabled());
}

using TimerTest = EngineTest;

TEST_F(TimerTest, TicksByGameTimeAndCountsWallTime) {
  EXPECT_THROW(Timer(0), std::invalid_argument);
  Timer timer(1);
  std::vector<int> ticks;
  const Connection listening =
      timer.Tick.Connect([&](float time) { ticks.push_back(static_cast<int>(std::round(time))); });
  timer.Start();
  timer.Start();
  RunFor(1.5);
  // Moves the wall clock without running a frame, so no ticks are made up for it. The timer goes
  // from 1.5 to 11.5, and the tick due half a second later reads 12.
  Clock::Advance(10);
  RunFor(1.2);
  timer.Pause();
  RunFor(2);
  // The pause adds nothing to the time and keeps the part of the second already run: 12.7 goes on
  // to 13 after 0.3 seconds.
  timer.Start();
  RunFor(1.1);
  timer.Stop();
  EXPECT_EQ(timer.Time(), 0);
  // Starting after a stop brings no further tick within this second, so the list ends at 13.
  timer.Start();
  RunFor(1.1);
  EXPECT_THAT(ticks, ElementsAre(1, 12, 13));
}

// Nothing shows a tick, so a resting game sleeps through them, and the next frame tells them all.
TEST_F(TimerTest, LeavesTheRestingLoopNothingToWakeForAndCatchesUpAtTheNextFrame) {
  Timer timer(1);
  int ticks = 0;
  const Connection listening = timer.Tick.Connect([&](float) { ++ticks; });
  timer.Start();
  RunFrames(1);
  EXPECT_EQ(Tweens::SecondsUntilChange(), std::numeric_limits<double>::infinity());
  EXPECT_GT(detail::SecondsUntilRoutineDue(), 60);
  EXPECT_FALSE(ClockFollower::Anyone());
  // One long frame delivers each whole second that has passed, 30 ticks for 30.5 seconds, and the
  // half second stays in the time.
  FrameLoop::RunFrame(30.5);
  EXPECT_EQ(ticks, 30);
  EXPECT_NEAR(timer.Time(), 30.5, 0.1);
}

}  // namespace
}  // namespace plumbay
