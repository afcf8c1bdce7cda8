/*
 * Runs the loading of the settings package from its two places, the shipped folder and a working
 * copy in the persistent data. The tests change one or both files, let the controller prepare over
 * a few frames, and then look at the parsed settings, the working copy and the reports. Either
 * file can supply the data, and a missing or damaged entry costs just that entry. One test goes
 * through the wrapper, which picks values by the configured mode.
 */
#include "game/data/settings/zor_controller.h"

#include <sys/stat.h>

#include "engine/platform/application.h"
#include "game/data/serialization/settings_containers.h"
#include "game/data/settings/features_controller.h"
#include "game/data/settings/settings_wrapper.h"
#include "game/data/tests/data_test.h"
#include "modules/core/frame/routine_manager.h"
#include "modules/zor/zor_package_writer.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class ZorControllerTest : public DataTest {
 protected:
  // Preparing is a routine, so right after its start there are no settings yet, and two frames are
  // enough to finish it. The scope object is held until then. A folder that does not exist leaves
  // the working copy as the one source.
  static std::shared_ptr<ZorController> Prepare(const fs::path& shippedFolder = ShippedFolder()) {
    auto controller = std::make_shared<ZorController>(shippedFolder);
    const RoutineScope preparing = RoutineManager::StartCor(controller->PrepareSettingsZor());
    EXPECT_FALSE(controller->GameSettings());
    RunFrames(2);
    return controller;
  }

  // Both members are set after the base constructor has launched the services. A missing shipped
  // package makes value() throw, which fails the test before its body runs.
  const fs::path _working = Application::PersistentDataPath() / "settings.zor";
  const Bytes _shipped = ReadFile(ShippedFolder() / "settings.zor").value();
};

TEST_F(ZorControllerTest, TheShippedPackageIsCompleteAndEachLevelIsReadOnceInARow) {
  const auto controller = Prepare();
  ASSERT_TRUE(controller->GameSettings() && controller->LevelSequence() && controller->SmartStacksSettings());
  for (const std::string& id : controller->LevelSequence()->Levels) {
    const auto level = controller->GetLevelById(id);
    ASSERT_TRUE(level) << id;
    EXPECT_EQ(level->LevelId, id);
    // Asking again for the same id gives the same object, not an equal copy parsed anew.
    EXPECT_EQ(controller->GetLevelById(id), level);
  }
  EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(ZorControllerTest, TheWrapperAnswersForTheConfiguredMode) {
  SettingsWrapper settings(Prepare());
  settings.Initialize(std::make_shared<FeaturesController>(Services().Config));
  const auto level = settings.GetLevelConfigById(settings.LevelSequence()->Levels.at(10));
  // The two targets have to differ, or the checks below could not tell one mode from the other.
  ASSERT_NE(level->TargetSingle, level->TargetMulti);
  EXPECT_FALSE(settings.GetLevelConfigById("nowhere"));
  // The failed lookup just before must not replace the current level, so its colors still apply.
  EXPECT_EQ(settings.GetCurrentColors(), level->GetColors());
  EXPECT_NEAR(settings.GetSmartStackSegmentSettingsByLevelId(level->LevelId).Stage1Cap,
              level->TargetMulti * 0.7, 1);

  UpdateConfig(R"({"core_bot_enabled": 2})");
  // The wrapper follows the configuration without being set up again: the cap moves from 70% of
  // the multiplayer target to 70% of the single-player one. The tolerance of 1 leaves room for
  // rounding.
  EXPECT_NEAR(settings.GetSmartStackSegmentSettingsByLevelId(level->LevelId).Stage1Cap,
              level->TargetSingle * 0.7, 1);
  EXPECT_EQ(settings.GetSegmentSettingsByScores(0, PlayerType::Player).ScoresCap,
            settings.GameSettings()->SegmentsPlayerSingle[0].ScoresCap);
}

TEST_F(ZorControllerTest, TheWorkingCopyIsReplacedOnlyWhenItDiffers) {
  Prepare();
  const auto longAgo = fs::last_write_time(_working) - std::chrono::hours(1);
  // An hour-old time makes a rewrite visible, since writing equal bytes would still renew it.
  fs::last_write_time(_working, longAgo);
  Prepare();
  EXPECT_EQ(fs::last_write_time(_working), longAgo);

  Bytes changed = _shipped;
  // Flips one bit and keeps the length, so comparing sizes would not notice the difference.
  changed.back() ^= 1;
  ASSERT_FALSE(WriteFile(_working, changed));
  Prepare();
  EXPECT_EQ(ReadFile(_working), _shipped);
}

TEST_F(ZorControllerTest, EitherFileIsEnoughToPlay) {
  Prepare();
  // The shipped package is out of reach here, so the copy made by the first Prepare has to serve,
  // and it must stay as it was.
  EXPECT_TRUE(Prepare("/nowhere")->GameSettings());
  EXPECT_EQ(ReadFile(_working), _shipped);

  // A pipe in its place, which a plain open would wait on for ever, counts as missing.
  fs::remove(_working);
  ASSERT_EQ(mkfifo(_working.c_str(), 0644), 0);
  EXPECT_TRUE(Prepare()->GameSettings());
  EXPECT_EQ(ReadFile(_working), _shipped);

  // A folder in its place can be neither read nor replaced.
  fs::remove(_working);
  // The inner folder keeps the outer one from being empty, so a plain remove cannot clear the way.
  // The settings then come straight from the shipped package.
  fs::create_directories(_working / "inside");
  EXPECT_TRUE(Prepare()->GameSettings());
}

TEST_F(ZorControllerTest, EveryMissingEntryIsReportedInItsOwnWords) {
  EXPECT_FALSE(Prepare("/nowhere")->GetLevelById("7"));
  // The first three are reported while preparing, in this order, and the level when it is asked
  // for. The texts are compared exactly, down to the differences in their wording.
  EXPECT_THAT(TakeReports(),
              ElementsAre("settings.zor|no_file|settings|zor contains no such a file settings",
                          "settings.zor|no_file|sequence|zor contains no such a file sequence",
                          "settings.zor|no_file|smartstacks|zor contains no such file smartstacks",
                          "settings.zor|no_file|Levels/7|zor contains no level Levels/7"));
}

TEST_F(ZorControllerTest, ADamagedEntryIsReportedAndTheRestAreRead) {
  // Gives each entry its own state: no bytes, unreadable bytes, a valid default, and a level that
  // can be read but has no valid board.
  ZorPackageWriter package;
  package.AddResource("settings", {});
  package.AddResource("sequence", AsBytes("nonsense"));
  package.AddResource("smartstacks",
                      SmartStacksSettingsGeneratedContainer::SerializeContainer(SmartStacksSettings()));
  package.AddResource("Levels/7", LevelConfigGeneratedContainer::SerializeContainer(LevelConfig()));
  ASSERT_FALSE(WriteFile(_working, package.Build()));

  // With a shipped package at hand the damaged copy would be replaced, so the folder has to be a
  // missing one.
  const auto controller = Prepare("/nowhere");
  EXPECT_TRUE(controller->SmartStacksSettings());
  EXPECT_FALSE(controller->GameSettings() || controller->LevelSequence() || controller->GetLevelById("7"));
  EXPECT_THAT(
      TakeReports(),
      ElementsAre(
          "settings.zor|no_data|settings|there are no bytes for settings",
          StartsWith("settings.zor|parse_error|sequence|failed to parse sequence: [Serializer]"),
          "settings.zor|parse_error|Levels/7|failed to parse Levels/7: The stored board is not valid"));
}

}  // namespace
}  // namespace plumbay
