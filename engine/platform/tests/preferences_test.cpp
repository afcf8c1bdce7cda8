#include "engine/platform/preferences.h"

#include "engine/base/files.h"
#include "engine/base/threads.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using PreferencesTest = EngineTest;
using testing::ElementsAre;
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
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("cannot be read")));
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

// Texts in memory, as the game's own keeper would hold them on disk.
class MemoryKeeper final : public PreferencesKeeper {
 public:
  bool Read(const std::function<bool(std::string_view)>& accept) override {
    for (auto text = Kept.rbegin(); text != Kept.rend(); ++text) {
      if (accept(*text)) return true;
    }
    return false;
  }
  bool IsBusy() const override { return Busy || !UnderWay.empty(); }
  void Write(std::string text, std::function<void(bool)> ended) override {
    if (Holding) {
      UnderWay.emplace_back(std::move(text), std::move(ended));
    } else {
      ended(WriteNow(std::move(text)));
    }
  }
  bool WriteNow(std::string text) override {
    if (Failing) return false;
    Kept.push_back(std::move(text));
    return true;
  }

  std::vector<std::string> Kept;
  bool Busy = false;
  bool Failing = false;
  // Writes stay under way until the test ends them.
  bool Holding = false;
  std::vector<std::pair<std::string, std::function<void(bool)>>> UnderWay;
};

TEST_F(PreferencesTest, WhatChangedIsKeptByTheEndOfTheFrameAndOnlyThen) {
  const auto keeper = std::make_shared<MemoryKeeper>();
  Preferences::KeepIn(keeper);
  RunFrames(3);
  EXPECT_TRUE(keeper->Kept.empty());

  Preferences::SetInt("won", 1);
  Preferences::SetString("day", "14");
  RunFrames();
  ASSERT_EQ(keeper->Kept.size(), 1U);
  Preferences::SetInt("won", 1);  // No change.
  RunFrames(3);
  EXPECT_EQ(keeper->Kept.size(), 1U);

  // A write still under way holds back the next text, which then carries every change since.
  keeper->Busy = true;
  Preferences::SetInt("won", 2);
  RunFrames();
  Preferences::DeleteKey("day");
  RunFrames();
  EXPECT_EQ(keeper->Kept.size(), 1U);
  keeper->Busy = false;
  RunFrames();
  ASSERT_EQ(keeper->Kept.size(), 2U);
  EXPECT_THAT(keeper->Kept.back(), HasSubstr("\"won\": \"2\""));
  EXPECT_THAT(keeper->Kept.back(), testing::Not(HasSubstr("day")));
  EXPECT_FALSE(exists(Preferences::FilePath()));

  // A failed write is tried again at the next pause, though nothing changed since.
  keeper->Failing = true;
  Preferences::SetInt("won", 3);
  RunFrames();
  keeper->Failing = false;
  FrameLoop::SetPaused(true);
  EXPECT_THAT(keeper->Kept.back(), HasSubstr("\"3\""));
}

// What a save in the background has handed over is under way at once, and it says when that write has ended.
TEST_F(PreferencesTest, ASaveInTheBackgroundHandsTheChangesOverAtOnceAndSaysWhenTheyAreWritten) {
  const auto keeper = std::make_shared<MemoryKeeper>();
  Preferences::KeepIn(keeper);
  std::vector<std::string> ended;
  Preferences::SaveInBackground([&] { ended.push_back("nothing"); });
  EXPECT_THAT(ended, ElementsAre("nothing")) << "with nothing to write, at once";

  keeper->Holding = true;
  Preferences::SetInt("won", 1);
  Preferences::SaveInBackground([&] { ended.push_back("won"); });
  // A write under way may yet fail, so the text goes again behind it.
  Preferences::SaveInBackground([&] { ended.push_back("again"); });
  ASSERT_EQ(keeper->UnderWay.size(), 2U);
  EXPECT_THAT(keeper->UnderWay[0].first, HasSubstr("\"won\": \"1\""));
  EXPECT_EQ(ended.size(), 1U);
  keeper->UnderWay[0].second(true);
  keeper->UnderWay[1].second(false);
  keeper->UnderWay.clear();
  EXPECT_THAT(ended, ElementsAre("nothing", "won", "again")) << "a failed write ends all the same";

  // The failure is written again by the next save, though nothing changed since.
  keeper->Holding = false;
  EXPECT_TRUE(Preferences::Save());
  ASSERT_EQ(keeper->Kept.size(), 1U);
  EXPECT_THAT(keeper->Kept.back(), HasSubstr("\"won\": \"1\""));
}

TEST_F(PreferencesTest, AChangeFromAWorkerWakesTheLoop) {
  const auto keeper = std::make_shared<MemoryKeeper>();
  Preferences::KeepIn(keeper);
  Workers::Run([] { Preferences::SetInt("posted", 1); }).Wait();
  EXPECT_TRUE(MainThread::HasQueued());
  RunFrames();
  EXPECT_EQ(keeper->Kept.size(), 1U);
}

TEST_F(PreferencesTest, AKeeperTakesOverFromTheFile) {
  // A keeper with nothing yet takes what the file held; one with texts gives the latest that reads.
  ASSERT_FALSE(WriteFile(Preferences::FilePath(), AsBytes("{\"old\": \"1\"}")));
  auto keeper = std::make_shared<MemoryKeeper>();
  Preferences::KeepIn(keeper);
  EXPECT_EQ(Preferences::GetInt("old"), 1);
  RunFrames();
  ASSERT_EQ(keeper->Kept.size(), 1U);

  Restart();
  keeper->Kept.push_back("{\"damaged");
  Preferences::KeepIn(keeper);
  EXPECT_EQ(Preferences::GetInt("old"), 1);
  Preferences::SetInt("new", 2);
  RunFrames();
  EXPECT_EQ(keeper->Kept.size(), 3U);

  // Once handed over, nothing returns to the file.
  Preferences::KeepIn(nullptr);
  Preferences::SetInt("new", 3);
  EXPECT_TRUE(Preferences::Save());
  EXPECT_EQ(ReadTextFile(Preferences::FilePath()), "{\"old\": \"1\"}");
}

}  // namespace
}  // namespace plumbay
