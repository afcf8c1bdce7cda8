/*
 * Checks what the two profiles keep across launches, when they announce a change, and what a
 * version change does to them. Values are set through the profiles that the fixture holds, and
 * Relaunch replaces those objects, so later reads come from the files. The migration tests also
 * set a played and a running version, run the migration, and look at which data is left. Failures
 * on the way show up as reports, which the tests compare word for word.
 */
#include "engine/base/files.h"
#include "engine/platform/application.h"
#include "game/data/level/game_data_manager.h"
#include "game/data/migration/migration_manager.h"
#include "game/data/settings/level_provider.h"
#include "game/data/tests/data_test.h"
#include "game/rules/model/board_notation.h"
#include "modules/core/application/application_utils.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using ProfilesTest = DataTest;

TEST_F(ProfilesTest, SwitchesAnnounceOnlyChangesAndLastUntilTheUserIsRemoved) {
  const auto switches = [this] {
    return std::tuple(UserProfile->IsSound(), UserProfile->IsMusic(), UserProfile->IsVibration(),
                      UserProfile->IsAdsEnabled());
  };
  std::vector<bool> heard;
  const Connection listening = UserProfile->IsSoundChanged.Connect([&](bool on) { heard.push_back(on); });
  for (const bool on : {false, true, true}) UserProfile->SetIsSound(on);
  UserProfile->SetAdsEnabled(false);
  GameProfile->SetTotalFinishedLevels(4);
  // Sound starts as off, so setting false is no change, and neither is the second true. One
  // announcement is left of three calls.
  EXPECT_THAT(heard, ElementsAre(true));

  Relaunch();
  EXPECT_EQ(switches(), std::tuple(true, false, true, false));
  UserProfile->ClearAllUserData();
  Relaunch();
  // Removing the user brings the switches back to their defaults. The finished levels belong to
  // the game profile and stay.
  EXPECT_EQ(switches(), std::tuple(false, false, true, true));
  EXPECT_EQ(GameProfile->TotalFinishedLevels(), 4);
}

TEST_F(ProfilesTest, TheTutorialIsAnnouncedBeforeItIsStoredAndHintsAfter) {
  std::vector<int> seen;
  const Connection tutorial =
      GameProfile->TutorialCompleted.Connect([&] { seen.push_back(GameProfile->IsTutorialCompleted()); });
  const Connection hints =
      GameProfile->HintsCountChanged.Connect([&](int) { seen.push_back(GameProfile->HintsCount()); });
  for (int twice = 0; twice < 2; ++twice) {
    GameProfile->SetIsTutorialCompleted(true);
    GameProfile->SetHintsCount(7);
  }
  // The tutorial listener still reads the old value, 0, while the hints listener already reads 7.
  // The second round sets equal values and adds nothing.
  EXPECT_THAT(seen, ElementsAre(0, 7));
  Relaunch();
  EXPECT_EQ(std::tuple(GameProfile->IsTutorialCompleted(), GameProfile->HintsCount()), std::tuple(true, 7));
}

TEST_F(ProfilesTest, TheAverageIsOfTheLastThreeScores) {
  EXPECT_EQ(GameProfile->GetAverageGameScore(), 0);
  for (const int score : {10, 20, 30, 42}) GameProfile->AddGameScore(score);
  Relaunch();
  // The 10 has dropped out: (20 + 30 + 42) / 3 is 30.67, and the fraction is cut off. All four
  // scores would give 25.
  EXPECT_EQ(GameProfile->GetAverageGameScore(), 30);
}

TEST_F(ProfilesTest, TheTutorialComesFirstAndThenTheSequenceGoesRound) {
  const LevelProvider provider("tutorial", std::make_shared<LevelSequence>(LevelSequence{{"a", "b", "c"}}),
                               GameProfile);
  GameProfile->SetTotalFinishedLevels(7);
  EXPECT_EQ(provider.GetNextLevelId(), "tutorial");
  GameProfile->SetIsTutorialCompleted(true);
  // Finished levels are taken modulo the length of the sequence: 7 % 3 is 1, which is "b".
  EXPECT_EQ(provider.GetNextLevelId(), "b");
  EXPECT_EQ(LevelProvider("tutorial", nullptr, GameProfile).GetNextLevelId(), "");
}

class MigrationTest : public DataTest {
 protected:
  // Needs a completed tutorial, or nothing would be stored. No save routine is started, since
  // Unsubscribe writes the level by itself.
  static void SaveALevel(IGameDataManager&& manager) {
    manager.GameData()->SetFieldState(std::make_shared<FieldState>(BoardNotation::ParseBoard(".")));
    manager.GameData()->SetScore(1, false);
    manager.Unsubscribe();
  }
};

// Data is dropped when the played version lies before 1.1.0 and the running one does not. "1.1"
// counts as earlier than "1.1.0", and a version that cannot be parsed counts as old. Going from
// 1.0.5 to 1.0.10 stays below the border, and 2.0.0 to 1.9.0 starts above it, so both keep their
// data.
TEST_F(MigrationTest, DataFromBeforeTheClearingVersionIsDroppedExceptTheLevelAgainstTheBot) {
  for (const auto& [played, running, isCleared] : {std::tuple{"1.0.5", "1.1.0", true},
                                                   {"", "1.2.3", true},
                                                   {"1.1", "1.1.0", true},
                                                   {"old", "1.1.0", true},
                                                   {"1.1.0", "1.2.3", false},
                                                   {"2.0.0", "1.9.0", false},
                                                   {"1.0.5", "1.0.10", false}}) {
    SCOPED_TRACE(std::string(played) + " to " + running);
    UserProfile->SetPlayedVersion(played);
    UserProfile->SetIsSound(true);
    GameProfile->SetIsTutorialCompleted(true);
    SaveALevel(GameDataManager(*Storage, GameProfile));
    SaveALevel(GameDataMultiplayerManager(*Storage, GameProfile));

    // The migration compares against the running version, so this has to be set before it runs.
    Application::SetVersion(running);
    MigrationManager(Storage, UserProfile, GameProfile).Migrate();
    Relaunch();

    EXPECT_EQ(UserProfile->PlayedVersion(), running);
    // The flags were set to true above and default to false, so each one has to be the opposite of
    // isCleared. The same holds for the single-player save.
    EXPECT_NE(UserProfile->IsSound(), isCleared);
    EXPECT_NE(GameProfile->IsTutorialCompleted(), isCleared);
    EXPECT_NE(GameDataManager(*Storage, GameProfile).IsSaveExists(), isCleared);
    EXPECT_TRUE(GameDataMultiplayerManager(*Storage, GameProfile).IsSaveExists());
  }
  // Covers all the rows together: "old" alone leads to a report.
  EXPECT_THAT(TakeReports(), ElementsAre("[Utils]|parse_error|failed to parse version|old"));
}

TEST_F(MigrationTest, ADamagedUserProfileDoesNotCostThePlayersProgress) {
  MigrationManager(Storage, UserProfile, GameProfile).Migrate();
  GameProfile->SetTotalFinishedLevels(7);
  for (const char* remains : {"", "noise"}) {
    Relaunch();
    for (const auto& file : std::filesystem::directory_iterator(ApplicationUtils::SaveDirectory())) {
      // Damages each file whose name begins this way, so no intact one among them can stand in for
      // the profile.
      if (file.path().filename().string().starts_with("UserProfileData")) {
        // WriteFile gives a false result on success, hence the ASSERT_FALSE.
        ASSERT_FALSE(WriteFile(file.path(), AsBytes(remains)));
      }
    }
    // The first launch meets the damaged files, the second whatever the first one left behind.
    // Neither may take the lost played version for an old one and clear the progress.
    for (int launch = 0; launch < 2; ++launch) {
      Relaunch();
      MigrationManager(Storage, UserProfile, GameProfile).Migrate();
      EXPECT_EQ(GameProfile->TotalFinishedLevels(), 7);
    }
  }
}

TEST_F(MigrationTest, AFailedStepIsReportedAndStopsTheLaterOnes) {
  const MigrationStep steps[] = {{{{1, 1}}, "First", [] {}},
                                 {{{1, 2}}, "Second", [] { throw std::runtime_error("disk"); }},
                                 {{{1, 3}}, "Third", [] { ADD_FAILURE(); }}};
  // The result is the last version whose step succeeded. 1.2 throws, so 1.1 is returned, and the
  // third step would fail the test if it ran. The exception does not get out to the caller.
  EXPECT_EQ(RunMigrationSteps(steps, {{1, 0}}, {{2, 0}}).ToString(), "1.1");
  EXPECT_THAT(
      TakeReports(),
      ElementsAre(
          "version_migration|migration_error|[Migration] failed to migrate from 1.0 to 1.2, Second|"));
}

}  // namespace
}  // namespace plumbay
