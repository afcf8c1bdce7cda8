#include "game/features/live_ops/event_hint_rewards.h"

#include "engine/platform/preferences.h"
#include "game/data/tests/data_test.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/core/json/json_provider.h"
#include "modules/local_data_storage/tests/storage_fixture.h"

namespace plumbay {
namespace {

constexpr const char* NoteKey = "EventHintRewards.Owed";

class EventHintRewardsTest : public DataTest {
 protected:
  EventHintRewards Rewards() { return {Provider, GameProfile}; }
  void Keep() { Preferences::KeepIn(Storage->CreatePreferencesKeeper(Preferences::FilePath())); }

  std::shared_ptr<IDataProvider> Provider =
      std::make_shared<PreferencesDataProvider>(std::make_shared<LibraryJsonProvider>());
};

TEST_F(EventHintRewardsTest, PaysOnceTheNoteIsKeptAndDropsItOnceTheProfileIs) {
  Keep();
  GameProfile->SetHintsCount(5);
  auto rewards = std::make_shared<EventHintRewards>(Provider, GameProfile);
  rewards->Owe(2);
  rewards->Owe(1);
  EXPECT_EQ(GameProfile->HintsCount(), 5);
  EXPECT_EQ(Provider->GetValue<std::string>(NoteKey), "5 3");
  RunFrames(2);
  EXPECT_EQ(GameProfile->HintsCount(), 8);
  EXPECT_FALSE(Provider->HasKey(NoteKey));

  Relaunch();
  Keep();
  rewards = std::make_shared<EventHintRewards>(Provider, GameProfile);
  rewards->Settle();
  EXPECT_EQ(GameProfile->HintsCount(), 8);
}

// A profile that cannot be written keeps what it was paid in memory, and the note stays for the next start;
// a further reward adds only itself.
TEST_F(EventHintRewardsTest, EachRewardIsPaidOnceWhileTheProfileCannotBeWritten) {
  using Step = local_storage::WatchedDisk::Step;
  const auto disk = std::make_shared<local_storage::WatchedDisk>();
  const auto storage = std::make_shared<LocalStorage>(LocalStorageConfig(), disk);
  Preferences::KeepIn(storage->CreatePreferencesKeeper(Preferences::FilePath()));
  auto profile = std::make_shared<GameProfileManager>(*storage);
  profile->SetHintsCount(5);
  ASSERT_TRUE(profile->SaveDataNow());
  disk->Before = [](Step step, const local_storage::Path& file) {
    if (step == Step::Write && file.filename().string().starts_with("GameProfileData"))
      throw std::runtime_error("refused");
  };
  const auto rewards = std::make_shared<EventHintRewards>(Provider, profile);
  rewards->Owe(2);
  RunFrames(2);
  EXPECT_EQ(profile->HintsCount(), 7);
  rewards->Owe(1);
  RunFrames(2);
  EXPECT_EQ(profile->HintsCount(), 8);
  EXPECT_EQ(Provider->GetValue<std::string>(NoteKey), "5 3");

  disk->Mend();
  rewards->Owe(1);
  RunFrames(2);
  EXPECT_EQ(profile->HintsCount(), 9);
  EXPECT_FALSE(Provider->HasKey(NoteKey));
  EXPECT_EQ(GameProfileManager(*storage).HintsCount(), 9);
}

// Whatever ended the run, the start after it pays what the profile lacks, and only that.
TEST_F(EventHintRewardsTest, AStartSettlesWhatARunEndedEarlyLeft) {
  const struct {
    int Held;
    const char* Note;
    int Settled;
  } cases[] = {
      {5, "5 2", 7},  // Ended before the profile was written.
      {7, "5 2", 7},  // Ended after, but before the note was dropped.
      {4, "5 2", 4},  // Written, and a hint used since.
      {5, "", 5},
  };
  for (const auto& [held, note, settled] : cases) {
    Relaunch();
    Keep();
    GameProfile->SetHintsCount(held);
    Provider->SetValue(NoteKey, std::string(note));
    ASSERT_TRUE(GameProfile->SaveDataNow());
    ASSERT_TRUE(Preferences::Save());
    Relaunch();
    Keep();
    Rewards().Settle();
    EXPECT_EQ(GameProfile->HintsCount(), settled) << note;
    EXPECT_EQ(Provider->GetValue<std::string>(NoteKey), "") << note;
  }
}

}  // namespace
}  // namespace plumbay
