/*
 * Checks how levels start, continue from a save or are refused, and when a long absence leads to
 * the menu. A Launch stands for one run of the game: the profile and the saves carry over to the
 * next, while Modes, Sender and Faults begin anew. Most tests of saves therefore call LeaveASave
 * for the first run and Launch for the second, and then Continue.
 */
#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/base/threads.h"
#include "game/app/modes/game_mode_controller.h"
#include "game/app/modes/hexley_app_state_sender.h"
#include "game/app/scenes/sleep_controller.h"
#include "game/data/level/game_data_manager.h"
#include "game/rules/handled_exceptions.h"
#include "game/services/scenes/scene_helper.h"
#include "modules/core/application/application_utils.h"
#include "tests/game_support/game_services_test.h"

namespace plumbay {
namespace {

using namespace testing;

// Provides itself as the mode and does nothing when asked for a screen, so that levels can start
// and end without any windows.
struct ModeWithoutScreens : IGameModeStrategy, GameModeProviderBase {
  std::shared_ptr<IGameModeStrategy> ProvideMode() override { return std::make_shared<ModeWithoutScreens>(); }
  void OnLevelCompleted(GameDataBase&) override {}
  void OnLevelFailed(GameDataBase&) override {}
  void OpenWinScreen(WindowsManager&, const LevelResult&) override {}
  WinScreenConfig GetWinScreenConfig(WinnerType) const override { return {}; }
  void OpenMainScreen(WindowsManager&) override {}
};

// Runs with empty scenes.
class LevelStartTest : public GameServicesTest {
 protected:
  void Launch() {
    Restart();
    const std::vector<std::string> scenes{"Gdpr", "Bootstrap", "Game", "Menu"};
    for (const std::string& name : scenes)
      ASSERT_FALSE(WriteFile(Folder() / "assets/scenes" / (name + ".json"), AsBytes(R"({"children": []})")));
    Assets::AddFolder(Folder() / "assets");
    Scenes::SetList(scenes);
    StartGameServices();
    Profile->SetIsTutorialCompleted(true);
    Modes = std::make_shared<GameModeController>();
    Modes->Initialize(std::make_shared<ModeWithoutScreens>());
    Sender =
        std::make_shared<HexleyAppStateSender>(Modes, ChooseGameDataManager(*Storage, Profile, *Features));
    // Emptied and connected at the end, so that tests see only the faults reported after the
    // services have started.
    Faults.clear();
    _listening = GameHandledExceptions::Reported().Connect([this](auto& fault) { Faults.push_back(fault); });
  }

  // Plays a level as far as a first score, and ends the run.
  void LeaveASave(const std::optional<std::string>& levelId = std::nullopt) {
    Launch();
    Sender->RequestLevelStart(true, GScreenName::none);
    const auto level = Modes->GameData();
    // No GameFieldController runs here, so the level's opening board is put into the record by
    // hand.
    level->SetFieldState(
        std::make_shared<FieldState>(Settings->GetLevelConfigById(level->LevelId)->FieldState));
    // Changed only after the start, so that a real level begins but the save names another.
    if (levelId) level->LevelId = *levelId;
    level->SetScore(17, false);
    Sender->Back();
    // Without the wait, the next launch could come before the workers are done with the save.
    Workers::WaitUntilIdle();
  }

  // Whether the game scene follows.
  bool Continue() {
    Sender->RequestLevelStart(false, GScreenName::main_screen);
    // The scene changes only as frames run, so CurrentScene would be too early right after the
    // request.
    RunFrames();
    return SceneHelper::CurrentScene() == ProjectScenes::Game;
  }

  std::shared_ptr<GameModeController> Modes;
  std::shared_ptr<HexleyAppStateSender> Sender;
  std::vector<GameHandledException> Faults;

 private:
  Connection _listening;
};

TEST_F(LevelStartTest, ContinuingCountsAnAttemptButNoNewLevel) {
  LeaveASave();
  Launch();
  ASSERT_TRUE(Sender->IsSaveExists());
  EXPECT_TRUE(Continue());
  EXPECT_EQ(Modes->GameData()->Scores, 17);
  // Only the start in LeaveASave counts as a new level, while the attempts go from 1 to 2.
  EXPECT_EQ(Profile->TotalStartedLevels(), 1);
  EXPECT_THAT(Native().CallsOf("SetLevelAttempt"), ElementsAre(NativeArguments{2}));
  EXPECT_THAT(Native().EventNames(), ElementsAre("g_game_continue"));

  Sender->LevelCompleted();
  EXPECT_FALSE(Sender->IsSaveExists());
}

TEST_F(LevelStartTest, AnUnreadableSaveIsReportedAndGivesWayToANewLevel) {
  LeaveASave();
  for (const auto& file : std::filesystem::directory_iterator(ApplicationUtils::SaveDirectory())) {
    // Cut to 5 bytes, the save still exists but cannot be read, so the fault shows only on
    // continuing.
    if (file.path().filename().string().starts_with("GameSave")) std::filesystem::resize_file(file, 5);
  }
  Launch();
  ASSERT_TRUE(Sender->IsSaveExists());
  EXPECT_TRUE(Continue());
  EXPECT_THAT(Faults,
              ElementsAre(GameHandledException{"RequestGameStart", GameHandledExceptionReason::no_data,
                                               "levelId", "attempt to load level with an empty levelId"}));
  EXPECT_THAT(Native().Events("g_game_start"), SizeIs(1));
  EXPECT_FALSE(Sender->IsSaveExists());
  // One attempt from LeaveASave, one from the refused continuation and one from the new level.
  EXPECT_EQ(Profile->TotalLevelAttempts(), 3) << "The refused start counts too";
}

TEST_F(LevelStartTest, SoDoesASaveOfALevelThatNoLongerExists) {
  LeaveASave("withdrawn");
  Launch();
  EXPECT_TRUE(Continue());
  EXPECT_THAT(Faults, ElementsAre(Field(&GameHandledException::Source, "settings.zor")));
  // The fallback is the first level of the sequence, with a score of 0 instead of the saved 17.
  EXPECT_EQ(Modes->GameData()->LevelId, Settings->LevelSequence()->Levels.front());
  EXPECT_EQ(Modes->GameData()->Scores, 0);
}

TEST_F(LevelStartTest, WithoutSettingsNothingStartsAndTheSaveStays) {
  LeaveASave();
  HoldsSettingsBack = true;
  Launch();
  EXPECT_FALSE(Continue());
  EXPECT_THAT(Faults, ElementsAre(Field(&GameHandledException::Object, "GameSettings")));
  // Still the one attempt from LeaveASave: unlike an unreadable save, missing settings stop the
  // request before it is counted.
  EXPECT_EQ(Profile->TotalLevelAttempts(), 1);

  // No relaunch in between: the same run can continue the kept save once the settings are there.
  ReadSettings();
  EXPECT_TRUE(Continue());
  EXPECT_EQ(Modes->GameData()->Scores, 17);
}

TEST_F(LevelStartTest, AModeNeedsAProvider) {
  Launch();
  EXPECT_THAT([&] { Modes->TryUpdateGameMode(GameMode::LiveOps); },
              ThrowsMessage<std::invalid_argument>(StrEq("GameMode - LiveOps not found")));
}

using SleepControllerTest = LevelStartTest;

TEST_F(SleepControllerTest, OnlyAnAbsenceLongerThanTheTimeoutLeadsToTheMenu) {
  Launch();
  SleepController sleep(Services().Config, *Services().App);
  sleep.EnableForceQuit = true;
  // An absence of exactly 900 seconds is not enough, as the comparison is strict. It has to come
  // first, because no frames run here and a pending load would still be pending in the next round.
  for (const int seconds : {900, 901}) {
    Services().App->AppStateChanged(MirelAppState::background);
    Clock::Advance(seconds);
    Services().App->AppStateChanged(MirelAppState::foreground);
    EXPECT_EQ(Scenes::IsLoadPending(), seconds > 900);
  }
}

}  // namespace
}  // namespace plumbay
