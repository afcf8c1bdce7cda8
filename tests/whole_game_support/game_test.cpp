/*
 * Runs the whole game for a test: it starts the game on a clean or prepared data folder, brings it
 * to a wanted position and reads back what the player or the disk would show. Launch is the base
 * of each start, LaunchToMenu adds a profile, and Resume launches twice, once to write a save and
 * once to continue it. KillAt and Launch share the kept copy of the data folder: the first fills
 * it in mid-run, the second puts it in the folder's place and drops it.
 */
#include "tests/whole_game_support/game_test.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/base/random.h"
#include "engine/platform/application.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/text/text.h"
#include "game/app/launch.h"
#include "game/data/level/game_data_manager.h"
#include "game/data/settings/features_controller.h"
#include "game/data/settings/settings_wrapper.h"
#include "game/rules/model/board_notation.h"
#include "game/services/modes/game_modes.h"
#include "modules/core/application/application_utils.h"
#include "modules/core/context/project_context.h"
#include "modules/local_data_storage/files/checked_copy.h"
#include "modules/local_data_storage/local_storage.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;

// Generous, since the workers land the files whatever the machine's speed.
constexpr auto DiskWait = std::chrono::seconds(10);

// With each file's write time, by which a save's copies are ordered.
void CopyFolder(const fs::path& from, const fs::path& to) {
  // The iterator gives a folder before what it holds, so a file's parent already exists in the
  // copy when the file's turn comes.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
    const fs::path copy = to / fs::relative(entry.path(), from);
    std::error_code gone;  // A file that a worker removes meanwhile was not there.
    if (entry.is_directory(gone)) {
      fs::create_directories(copy);
    } else if (entry.is_regular_file(gone) && fs::copy_file(entry.path(), copy, gone)) {
      fs::last_write_time(copy, fs::last_write_time(entry.path(), gone), gone);
    }
  }
}

// The target depends on the player's current mode as well as on the level, so the same id can give
// two numbers.
int TargetOf(const std::string& levelId) {
  const auto settings = ProjectContext::GetInstance<SettingsWrapper>();
  return settings->GetLevelConfigById(levelId)->GetTarget(settings->PlayerMode());
}

}  // namespace

void GameTest::Launch() {
  // The kill of the run before goes first, so that its check cannot fire during the restart or in
  // the new run.
  _kill = {};
  Restart();
  // This comes after the restart, so that whatever the old run wrote up to its end is replaced
  // too, and before the game launches and reads the folder. The copy serves one launch only.
  if (_killedData) {
    fs::remove_all(Application::DataFolder());
    CopyFolder(_killedData->Path(), Application::DataFolder());
    _killedData.reset();
  }
  AddAssets();
  _window.emplace(
      WindowOptions{.Device = Device, .Aspects = Aspects, .CanRotate = CanRotate, .IsOffscreen = true});
  // A fixed seed, set anew at each launch, lets a test count on the same random draws.
  SharedRandom::Seed(1);
  // Doubled braces are literal ones to fmt. Against the bot the text ends in "core_bot_enabled":
  // 1}, otherwise in 2}.
  Native().SetConfig(
      fmt::format(R"({{"rate_us_enabled": 0, "core_bot_enabled": {}}})", Against == Opponent::Bot ? 1 : 2));
  LaunchGame();
}

void GameTest::LaunchToMenu() {
  Launch();
  // The profile is there only some time after the launch, and the lines below use it at once.
  Player.WaitFor("the profile",
                 [] { return static_cast<bool>(ProjectContext::GetInstance<GameProfileManager>()); });
  // Counts never go back in play, so a profile that says fewer wins than before is a new one.
  Profile().DeleteGameProfile();
  Profile().SetIsTutorialCompleted(true);
  // Both counts are 4, and Resume takes the level at index 4 of the sequence, the fifth, as the
  // one to play next.
  Profile().SetTotalStartedLevels(LevelsWon);
  Profile().SetTotalFinishedLevels(LevelsWon);
  Player.Await("main_screen");
}

void GameTest::Resume(const Position& position) {
  LaunchToMenu();
  {
    // The manager lives in this block only, so it is let go before the second launch.
    const auto saves = ChooseGameDataManager(*ProjectContext::GetInstance<LocalStorage>(),
                                             ProjectContext::GetInstance<GameProfileManager>(),
                                             *ProjectContext::GetInstance<FeaturesController>());
    saves->DeleteSave();
    const auto level = saves->GameData();
    level->LevelId = ProjectContext::GetInstance<SettingsWrapper>()->LevelSequence()->Levels.at(LevelsWon);
    level->SetFieldState(std::make_shared<FieldState>(BoardNotation::ParseBoard(position.Board)));
    level->PlayerHand->HandStacks = BoardNotation::ParseStacks(position.Hand);
    // The cast gives null when the level is not a duel, and the position's BotHand is then left
    // unused.
    if (const auto duel = std::dynamic_pointer_cast<GameDataMultiplayer>(level)) {
      duel->BotHand->HandStacks = BoardNotation::ParseStacks(position.BotHand);
    }
    const int target = TargetOf(level->LevelId);
    // A negative score would make the save implausible, and the level would quietly start afresh.
    if (position.PointsToWin > target) {
      throw std::invalid_argument(fmt::format("{} needs only {} points to win", level->LevelId, target));
    }
    // With a target of 300 and 50 points to win, the saved score is 250. Points equal to the
    // target give 0, which is still allowed.
    level->SetScore(target - position.PointsToWin, /*isBot=*/false);
    saves->Unsubscribe();
  }
  Launch();
  PressPlay();
}

void GameTest::PressPlay() {
  Player.Await("main_screen");
  Player.Tap("play");
  Player.Await("game_screen");
}

void GameTest::KillAt(std::function<bool()> now, std::function<bool()> landed) {
  // The flag is shared because the lambda is const and could not change a bool held by value. It
  // is set before the wait, so a wait that runs out also uses up the one chance.
  _kill = FrameLoop::On(Phase::End)
              .Connect([this, now = std::move(now), landed = std::move(landed),
                        isPast = std::make_shared<bool>(false)] {
                if (*isPast || !now()) return;
                *isPast = true;
                // Sleeping here holds up the frame loop, so the game cannot move on while the
                // files land. If they do not land in time, nothing is kept and WasKilled stays
                // false.
                for (const auto end = std::chrono::steady_clock::now() + DiskWait; !landed();) {
                  if (std::chrono::steady_clock::now() > end) return;
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                _killedData.emplace();
                CopyFolder(Application::DataFolder(), _killedData->Path());
              });
}

// Among the copies that decode, the one with the highest number wins: of 7 and 8, 8 is returned.
// Copies that cannot be read or decoded are passed over, and with none left the result is empty.
// The bytes stay in `copies` until the text has become a string of its own.
std::string GameTest::PreferencesOnDisk() {
  std::optional<local_storage::CheckedCopy> newest;
  std::vector<Bytes> copies;
  for (const fs::directory_entry& entry : fs::directory_iterator(Application::DataFolder())) {
    if (!entry.path().filename().string().starts_with("preferences.json_back")) continue;
    if (std::optional<Bytes> bytes = ReadFile(entry.path())) copies.push_back(std::move(*bytes));
  }
  for (const Bytes& bytes : copies) {
    const std::optional<local_storage::CheckedCopy> copy = local_storage::CheckedCopy::Decode(bytes);
    if (copy && (!newest || copy->Number > newest->Number)) newest = copy;
  }
  return newest ? std::string(newest->Text) : "";
}

// Goes by file names alone. "GameSave_back" is no prefix of "GameSaveMultiplayer_back", so one
// mode's save does not count for the other. A folder that cannot be opened gives an empty
// iteration, and so false.
bool GameTest::IsLevelSavedOnDisk() const {
  const std::string files = Against == Opponent::Bot ? "GameSaveMultiplayer_back" : "GameSave_back";
  std::error_code none;
  for (const fs::directory_entry& entry : fs::directory_iterator(ApplicationUtils::SaveDirectory(), none)) {
    if (entry.path().filename().string().starts_with(files)) return true;
  }
  return false;
}

GameProfileManager& GameTest::Profile() { return *ProjectContext::GetInstance<GameProfileManager>(); }
std::shared_ptr<GameDataBase> GameTest::Level() {
  return ProjectContext::GetInstance<IGameModeController>()->GameData();
}
// Null when the level in play is not one against the bot.
std::shared_ptr<GameDataMultiplayer> GameTest::Duel() {
  return std::dynamic_pointer_cast<GameDataMultiplayer>(Level());
}
int GameTest::Target() { return TargetOf(Level()->LevelId); }

// One line of text, so that a test can compare the level before and after a restart with a single
// equality. The bot's part is added only in a duel.
std::string GameTest::Standing() {
  using BoardNotation::ToText;
  const auto level = Level();
  std::string text =
      fmt::format("{}: {} | hand {}, score {}, yaw {}", level->LevelId, ToText(*level->FieldState),
                  ToText(level->PlayerHand->HandStacks), level->Scores, level->RotationAngle);
  if (const auto duel = Duel()) {
    text += fmt::format(" | bot's hand {}, score {} | drop {} of the {}", ToText(duel->BotHand->HandStacks),
                        duel->BotScores, duel->ActivePlayerMovesCount, duel->IsBotTurn ? "bot" : "player");
  }
  return text;
}

// The label's whole text must be equal; a part of it is not enough.
bool GameTest::Shows(const std::string& text) {
  return std::ranges::any_of(ScreenSpace::VisibleObjects(), [&](const ScreenSpace::VisibleObject& visible) {
    const auto label = visible.Object->GetComponent<Text>();
    return label && label->GetText() == text;
  });
}

}  // namespace plumbay
