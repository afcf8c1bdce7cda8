#include "engine/platform/preferences.h"

#include "engine/base/files.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using PreferencesTest = EngineTest;
using testing::HasSubstr;

TEST_F(PreferencesTest, AreWrittenAtPauseAndAtQuit) {
  Preferences::SetString("empty", "");
  Preferences::SetString("dropped", "x");
  const Connection late = FrameLoop::PauseChanged().Connect([](bool) { Preferences::SetInt("late", -5); });
  EXPECT_FALSE(exists(Preferences::FilePath()));
  FrameLoop::SetPaused(true);
  EXPECT_THAT(ReadTextFile(Preferences::FilePath()).value_or(""), HasSubstr("late"));

  Preferences::DeleteKey("dropped");
  Preferences::SetString("text", "я \"\n");
  Restart();
  EXPECT_EQ(Preferences::GetString("text"), "я \"\n");
  EXPECT_EQ(Preferences::GetInt("late"), -5);
  EXPECT_TRUE(Preferences::HasKey("empty"));
  EXPECT_FALSE(Preferences::HasKey("dropped"));
}

TEST_F(PreferencesTest, EveryDamagedFileIsSetAside) {
  int number = 0;
  for (const std::string damaged : {"{\"a\": \"b", "{\"a\": \"b\", \"c\": 1}", "[]", ""}) {
    Restart();
    ASSERT_FALSE(WriteFile(Preferences::FilePath(), AsBytes(damaged)));
    EXPECT_FALSE(Preferences::HasKey("a"));
    Preferences::SetInt("a", 1);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(ReadTextFile(Preferences::FilePath().string() + ".damaged" + std::to_string(++number)),
              damaged);
    EXPECT_THAT(TakeLog(), testing::ElementsAre(HasSubstr("cannot be read")));
  }
}

TEST_F(PreferencesTest, AFailedSaveIsTriedAgain) {
  Preferences::SetInt("a", 1);
  create_directories(Preferences::FilePath());
  EXPECT_FALSE(Preferences::Save());
  remove(Preferences::FilePath());
  Restart();
  EXPECT_EQ(Preferences::GetInt("a"), 1);
}

TEST_F(PreferencesTest, AreNeverWrittenThroughALink) {
  const std::filesystem::path letter = Folder() / "letter";
  ASSERT_FALSE(WriteFile(letter, AsBytes("{\"the user's\": 1}")));
  create_directories(Preferences::FilePath().parent_path());
  create_symlink(letter, Preferences::FilePath());
  Restart();
  Preferences::SetInt("a", 1);
  EXPECT_TRUE(Preferences::Save());
  EXPECT_EQ(ReadTextFile(letter), "{\"the user's\": 1}");
  Restart();
  EXPECT_EQ(Preferences::GetInt("a"), 1);
}

}  // namespace
}  // namespace plumbay
