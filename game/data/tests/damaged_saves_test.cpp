// Every single-bit flip of the newest copy of each save. Files carry no checksum, so some flips decode into
// records that differ from what was written; the checks must turn those that would mislead the game into
// damaged copies, so that the ring's earlier copy is read instead. What is left is counted and printed.
// A flip of an earlier copy must cost nothing: the newest is still the one read, and none is set aside.
#include <fmt/format.h>

#include <fstream>

#include "engine/base/threads.h"
#include "engine/platform/application.h"
#include "game/data/level/game_data_manager.h"
#include "game/data/migration/migration_manager.h"
#include "game/data/serialization/save_containers.h"
#include "game/data/settings/zor_controller.h"
#include "game/data/tests/data_test.h"
#include "game/rules/model/board_notation.h"
#include "modules/core/application/application_utils.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;

template <class Record, class Facade>
Bytes Encode(const Record& record) {
  Bytes bytes;
  std::string error;
  EXPECT_TRUE(Facade::TrySerialize(record, bytes, error)) << error;
  return bytes;
}

class DamagedSavesTest : public DataTest {
 protected:
  DamagedSavesTest() {
    _zor->ReadSettingsZor(ShippedFolder() / "settings.zor");
    _levelId = _zor->LevelSequence()->Levels.at(5);
  }

  LevelLookup Levels() const {
    return [zor = _zor](const std::string& id) { return zor->GetLevelById(id); };
  }

  // Three states of a level against the bot, a drop apart, as the ring holds them.
  std::vector<GameDataMultiplayer> LevelStates() const {
    const auto level = _zor->GetLevelById(_levelId);
    const LevelColors colours = level->GetColors();
    const auto stack = [&](int colour, int amount) {
      return TileStackData({TilesGroup(colours[colour], amount)});
    };
    GameDataMultiplayer state;
    state.LevelId = _levelId;
    state.FieldState = std::make_shared<FieldState>(level->FieldState);
    state.PlayerHand->HandStacks = {stack(0, 2), stack(1, 3), stack(2, 1)};
    state.BotHand->HandStacks = {stack(1, 1), stack(2, 4), stack(0, 2)};
    state.RotationAngle = 90;
    std::vector<GameDataMultiplayer> states{state};
    const std::vector<Vector2SByte> free = state.FieldState->GetAllEmptyCells();
    for (std::size_t drop = 0; drop < 2; ++drop) {
      state.FieldState = std::make_shared<FieldState>(*state.FieldState);
      state.FieldState->At(free.at(drop)).StackData = state.PlayerHand->HandStacks.at(drop);
      std::vector<TileStackData> hand = state.PlayerHand->HandStacks;
      hand.at(drop) = TileStackData();
      state.PlayerHand = std::make_shared<PlayerHand>();
      state.PlayerHand->HandStacks = hand;
      state.Scores += 12;
      state.BotScores += 7;
      state.StacksPutCount += 1;
      state.ActivePlayerMovesCount = static_cast<int>(drop) + 1;
      state.LevelTime1STotal += 3.5F;
      states.push_back(state);
    }
    return states;
  }

  static std::vector<GameProfileData> ProfileStates() {
    GameProfileData state{.TotalFinishedLevels = 4,
                          .CommonFinishedLevels = 4,
                          .TotalLevelAttempts = 6,
                          .TotalStartedLevels = 5,
                          .IsTutorialCompleted = true,
                          .HintsCount = 2,
                          .LastPlayedAnimationIndex = 1,
                          .GameScores = {310, 420}};
    std::vector<GameProfileData> states{state};
    state.TotalLevelAttempts = 7;
    states.push_back(state);
    state.TotalFinishedLevels = state.CommonFinishedLevels = 5;
    state.GameScores.push_back(515);
    states.push_back(state);
    return states;
  }

  static fs::path SaveOf(std::string_view name) { return ApplicationUtils::SaveDirectory() / name; }

  // The save's files, the newest first.
  static std::vector<fs::path> CopiesOf(std::string_view name) {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(ApplicationUtils::SaveDirectory())) {
      if (entry.path().filename().native().starts_with(std::string(name) + "_back")) {
        copies.push_back(entry.path());
      }
    }
    std::ranges::sort(copies, std::greater(), [](const fs::path& copy) { return fs::last_write_time(copy); });
    return copies;
  }
  static fs::path NewestOf(std::string_view name) { return CopiesOf(name).at(0); }

  // No file of the save folder was renamed out of its ring, and the storage told of no damage.
  void ExpectNothingSetAsideOrReported(const std::string& damage) {
    Workers::WaitUntilIdle();
    for (const auto& entry : fs::directory_iterator(ApplicationUtils::SaveDirectory())) {
      EXPECT_TRUE(local_storage::Backups::SaveOf(entry.path())) << damage << " set aside " << entry.path();
    }
    RunFrames();
    EXPECT_THAT(Native().Events("game_handled_exception"), testing::IsEmpty()) << damage;
    Native().Forget();
  }

  // Writes the states through the storage, the last one newest, and answers the newest file.
  void WriteRing(std::string_view name, const std::vector<Bytes>& states) {
    fs::remove_all(ApplicationUtils::SaveDirectory());
    for (const Bytes& state : states) ASSERT_TRUE(Storage->IO().Write(SaveOf(name), state).IsSuccess());
    _newest = NewestOf(name);
    ASSERT_EQ(ReadFile(_newest), states.back());
  }

  // The same for records, each encoded as the game writes it; answers the files' bytes.
  template <class Facade, class Record>
  std::vector<Bytes> WriteRingOf(std::string_view name, const std::vector<Record>& states) {
    std::vector<Bytes> files;
    for (const Record& state : states) files.push_back(Encode<Record, Facade>(state));
    WriteRing(name, files);
    return files;
  }

  // Calls `check` with each bit of the file flipped in turn, its time kept as damage keeps it, and the file
  // mended after. By default the newest file.
  template <class Check>
  void ForEachFlip(Check check) {
    ForEachFlip(_newest, check);
  }
  template <class Check>
  void ForEachFlip(const fs::path& file, Check check) {
    const Bytes intact = ReadFile(file).value();
    const auto time = fs::last_write_time(file);
    for (std::size_t bit = 0; bit < intact.size() * 8; ++bit) {
      Bytes damaged = intact;
      damaged[bit / 8] ^= static_cast<std::uint8_t>(1U << (bit % 8));
      // Without flushing each to the disk, which would make the sweep slow.
      std::ofstream(file, std::ios::binary | std::ios::trunc)
          .write(reinterpret_cast<const char*>(damaged.data()), std::ssize(damaged));
      fs::last_write_time(file, time);
      check(bit);
    }
    ASSERT_FALSE(WriteFile(file, intact));
  }

  // A storage as a new start makes it.
  std::shared_ptr<LocalStorage> FreshStorage() {
    return std::make_shared<LocalStorage>(LocalStorageConfig(), Services().Utils);
  }

  const std::shared_ptr<ZorController> _zor = std::make_shared<ZorController>();
  std::string _levelId;
  fs::path _newest;
};

// What the next drop depends on.
std::string Situation(const GameDataMultiplayer& data) {
  return fmt::format("{} {} | {} | {} | {} {} {} {} {}", data.LevelId,
                     data.FieldState ? BoardNotation::ToText(*data.FieldState) : "no board",
                     BoardNotation::ToText(data.PlayerHand->HandStacks),
                     BoardNotation::ToText(data.BotHand->HandStacks), data.Scores, data.BotScores,
                     data.IsBotTurn, data.ActivePlayerMovesCount, data.RotationAngle);
}

TEST_F(DamagedSavesTest, AFlippedBitOfTheLatestLevelAgainstTheBotNeverMakesAnUnplayableLevel) {
  const std::vector<GameDataMultiplayer> states = LevelStates();
  WriteRingOf<AutogeneratedGameDataFacade>("GameSaveMultiplayer", states);
  const std::string newest = Situation(states[2]), previous = Situation(states[1]);
  std::size_t flips = 0, changed = 0;
  ForEachFlip([&](std::size_t bit) {
    ++flips;
    const auto storage = FreshStorage();
    const auto read = std::dynamic_pointer_cast<GameDataMultiplayer>(
        GameDataMultiplayerManager(*storage, GameProfile, Levels()).GameData());
    ASSERT_TRUE(read && read->IsSave) << "bit " << bit << " restarts the level";
    EXPECT_TRUE(IsPlausibleLevel(*read, Levels())) << "bit " << bit;
    ASSERT_TRUE(_zor->GetLevelById(read->LevelId)) << "bit " << bit;
    const std::string situation = Situation(*read);
    changed += situation != newest && situation != previous;
  });
  std::cout << fmt::format("[ sweep    ] level against the bot: {} of {} flips still change the game\n",
                           changed, flips);
}

TEST_F(DamagedSavesTest, AFlippedBitOfTheLatestLevelAloneNeverMakesAnUnplayableLevel) {
  std::vector<Bytes> files;
  std::vector<std::string> situations;
  for (GameDataMultiplayer state : LevelStates()) {
    GameDataBase alone = state;
    files.push_back(Encode<GameDataBase, AutogeneratedGameDataFacade>(alone));
    state.BotHand = std::make_shared<PlayerHand>();
    state.BotScores = state.ActivePlayerMovesCount = 0;
    situations.push_back(Situation(state));
  }
  WriteRing("GameSave", files);
  std::size_t flips = 0, changed = 0;
  ForEachFlip([&](std::size_t bit) {
    ++flips;
    const auto storage = FreshStorage();
    const std::shared_ptr<GameDataBase> read = GameDataManager(*storage, GameProfile, Levels()).GameData();
    ASSERT_TRUE(read->IsSave) << "bit " << bit << " restarts the level";
    ASSERT_TRUE(_zor->GetLevelById(read->LevelId)) << "bit " << bit;
    GameDataMultiplayer seen;
    static_cast<GameDataBase&>(seen) = *read;
    const std::string situation = Situation(seen);
    changed += situation != situations[2] && situation != situations[1];
  });
  std::cout << fmt::format("[ sweep    ] level alone: {} of {} flips still change the game\n", changed,
                           flips);
}

TEST_F(DamagedSavesTest, AFlippedBitOfTheLatestGameProfileNeverOffersALevelOrATutorialThatWasNotEarned) {
  const std::vector<GameProfileData> states = ProfileStates();
  WriteRingOf<AutogeneratedProfileFacade>("GameProfileData", states);
  std::size_t flips = 0, changed = 0;
  ForEachFlip([&](std::size_t bit) {
    ++flips;
    const auto storage = FreshStorage();
    GameProfileManager profile(*storage);
    ASSERT_TRUE(profile.IsTutorialCompleted()) << "bit " << bit << " brings the tutorial back";
    ASSERT_GE(profile.TotalFinishedLevels(), states[1].TotalFinishedLevels) << "bit " << bit;
    const auto seen =
        std::tuple(profile.TotalFinishedLevels(), profile.HintsCount(), profile.TotalStartedLevels());
    const auto of = [](const GameProfileData& d) {
      return std::tuple(d.TotalFinishedLevels, d.HintsCount, d.TotalStartedLevels);
    };
    changed += seen != of(states[2]) && seen != of(states[1]);
  });
  std::cout << fmt::format("[ sweep    ] game profile: {} of {} flips still change the game\n", changed,
                           flips);
}

TEST_F(DamagedSavesTest, AFlippedBitOfAnEarlierGameProfileCopyCostsNothing) {
  const std::vector<GameProfileData> states = ProfileStates();
  const std::vector<Bytes> files = WriteRingOf<AutogeneratedProfileFacade>("GameProfileData", states);
  const fs::path previous = CopiesOf("GameProfileData").at(1);
  ASSERT_EQ(ReadFile(previous), files[1]);
  const GameProfileData& newest = states[2];
  ForEachFlip(previous, [&](std::size_t bit) {
    const auto storage = FreshStorage();
    const GameProfileManager profile(*storage);
    ASSERT_EQ(std::tuple(profile.TotalFinishedLevels(), profile.CommonFinishedLevels(),
                         profile.TotalLevelAttempts(), profile.TotalStartedLevels(), profile.HintsCount()),
              std::tuple(newest.TotalFinishedLevels, newest.CommonFinishedLevels, newest.TotalLevelAttempts,
                         newest.TotalStartedLevels, newest.HintsCount))
        << "bit " << bit;
    ExpectNothingSetAsideOrReported(fmt::format("bit {}", bit));
  });
}

class DamagedUserProfileTest : public DamagedSavesTest {
 protected:
  // A player of this version with levels won and a level in progress, whose user profile holds three copies.
  void Play() {
    MigrationManager(Storage, UserProfile, GameProfile).Migrate();
    GameProfile->SetIsTutorialCompleted(true);
    GameProfile->SetTotalStartedLevels(5);
    GameProfile->SetTotalFinishedLevels(4);
    for (const bool sound : {true, false, true}) UserProfile->SetIsSound(sound);
    for (const auto& save : {"GameSave", "GameSaveMultiplayer"}) {
      ASSERT_TRUE(Storage->IO()
                      .Write(SaveOf(save),
                             Encode<GameDataMultiplayer, AutogeneratedGameDataFacade>(LevelStates().back()))
                      .IsSuccess());
    }
    Relaunch();
    Workers::WaitUntilIdle();
    _newest = NewestOf("UserProfileData");
  }

  // A start after the damage keeps the player's progress.
  void ExpectProgressKept(const std::string& damage) {
    Relaunch();
    MigrationManager(Storage, UserProfile, GameProfile).Migrate();
    ASSERT_EQ(UserProfile->PlayedVersion(), Application::Version()) << damage;
    ASSERT_EQ(GameProfile->TotalFinishedLevels(), 4) << damage;
    ASSERT_TRUE(GameProfile->IsTutorialCompleted()) << damage;
    ASSERT_TRUE(GameDataManager(*Storage, GameProfile).IsSaveExists()) << damage;
    ASSERT_TRUE(GameDataMultiplayerManager(*Storage, GameProfile).IsSaveExists()) << damage;
    // A start without a readable profile writes a new one; it lands before the next damage is done.
    Workers::WaitUntilIdle();
  }
};

TEST_F(DamagedUserProfileTest, AnyFlippedBitOfItOrItsLossKeepsTheLevelsWonAndInProgress) {
  Play();
  ForEachFlip([&](std::size_t bit) { ExpectProgressKept(fmt::format("bit {}", bit)); });

  const Bytes intact = ReadFile(_newest).value();
  for (const auto& entry : fs::directory_iterator(ApplicationUtils::SaveDirectory())) {
    if (entry.path().filename().native().starts_with("UserProfileData")) fs::remove(entry.path());
  }
  ExpectProgressKept("deleted");
  for (const auto& entry : fs::directory_iterator(ApplicationUtils::SaveDirectory())) {
    if (entry.path().filename().native().starts_with("UserProfileData")) fs::remove(entry.path());
  }
  fs::create_directories(SaveOf("UserProfileData_back00") / "inside");
  ExpectProgressKept("replaced by a folder");
}

TEST_F(DamagedUserProfileTest, AFlippedBitOfAnEarlierCopyCostsNothing) {
  Play();
  const std::vector<fs::path> copies = CopiesOf("UserProfileData");
  ASSERT_EQ(copies.size(), 3u);
  RunFrames();
  Native().Forget();
  ForEachFlip(copies[1], [&](std::size_t bit) {
    const std::string damage = fmt::format("bit {}", bit);
    ExpectProgressKept(damage);
    ASSERT_TRUE(UserProfile->IsSound()) << damage;
    ExpectNothingSetAsideOrReported(damage);
  });
}

TEST_F(DamagedUserProfileTest, IsKeptInAsManyCopiesAsTheOtherSavesAndAnOldOneStillClearsTheData) {
  Play();
  std::size_t copies = 0;
  for (const auto& entry : fs::directory_iterator(ApplicationUtils::SaveDirectory())) {
    copies += entry.path().filename().native().starts_with("UserProfileData_back");
  }
  EXPECT_EQ(copies, 3u);

  // An installation from before the clearing version, whose copies all say so.
  const UserProfileData old{.InstallData = "0", .InstallVersion = "1.0.2", .PlayedVersion = "1.0.4"};
  for (int copy = 0; copy < 3; ++copy) {
    ASSERT_TRUE(
        Storage->IO()
            .Write(SaveOf("UserProfileData"), Encode<UserProfileData, AutogeneratedProfileFacade>(old))
            .IsSuccess());
  }
  Relaunch();
  MigrationManager(Storage, UserProfile, GameProfile).Migrate();
  EXPECT_FALSE(GameProfile->IsTutorialCompleted());
  EXPECT_FALSE(GameDataManager(*Storage, GameProfile).IsSaveExists());
}

}  // namespace
}  // namespace plumbay
