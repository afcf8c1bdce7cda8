#include "game/features/live_ops/event_hint_rewards.h"

#include "engine/platform/preferences.h"
#include "game/data/tests/data_test.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/core/json/json_provider.h"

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
