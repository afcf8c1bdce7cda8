#include "tests/whole_game_support/game_test.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/random.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/text/text.h"
#include "game/app/launch.h"
#include "game/data/level/game_data_manager.h"
#include "game/data/settings/features_controller.h"
#include "game/data/settings/settings_wrapper.h"
#include "game/rules/model/board_notation.h"
#include "game/services/modes/game_modes.h"
#include "modules/core/context/project_context.h"
#include "modules/local_data_storage/local_storage.h"

namespace plumbay {
namespace {

int TargetOf(const std::string& levelId) {
  const auto settings = ProjectContext::GetInstance<SettingsWrapper>();
  return settings->GetLevelConfigById(levelId)->GetTarget(settings->PlayerMode());
}

}  // namespace

void GameTest::Launch() {
  Restart();
  AddAssets();
  _window.emplace(
      WindowOptions{.Device = Device, .Aspects = Aspects, .CanRotate = CanRotate, .IsOffscreen = true});
  SharedRandom::Seed(1);
  Native().SetConfig(
      fmt::format(R"({{"rate_us_enabled": 0, "core_bot_enabled": {}}})", Against == Opponent::Bot ? 1 : 2));
  LaunchGame();
}

void GameTest::LaunchToMenu() {
  Launch();
  Player.WaitFor("the profile",
                 [] { return static_cast<bool>(ProjectContext::GetInstance<GameProfileManager>()); });
  // Counts never go back in play, so a profile that says fewer wins than before is a new one.
  Profile().DeleteGameProfile();
  Profile().SetIsTutorialCompleted(true);
  Profile().SetTotalStartedLevels(LevelsWon);
  Profile().SetTotalFinishedLevels(LevelsWon);
  Player.Await("main_screen");
}

void GameTest::Resume(const Position& position) {
  LaunchToMenu();
  {
    const auto saves = ChooseGameDataManager(*ProjectContext::GetInstance<LocalStorage>(),
                                             ProjectContext::GetInstance<GameProfileManager>(),
                                             *ProjectContext::GetInstance<FeaturesController>());
    saves->DeleteSave();
    const auto level = saves->GameData();
    level->LevelId = ProjectContext::GetInstance<SettingsWrapper>()->LevelSequence()->Levels.at(LevelsWon);
    level->SetFieldState(std::make_shared<FieldState>(BoardNotation::ParseBoard(position.Board)));
    level->PlayerHand->HandStacks = BoardNotation::ParseStacks(position.Hand);
    if (const auto duel = std::dynamic_pointer_cast<GameDataMultiplayer>(level)) {
      duel->BotHand->HandStacks = BoardNotation::ParseStacks(position.BotHand);
    }
    const int target = TargetOf(level->LevelId);
    // A negative score would make the save implausible, and the level would quietly start afresh.
    if (position.PointsToWin > target) {
      throw std::invalid_argument(fmt::format("{} needs only {} points to win", level->LevelId, target));
    }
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

GameProfileManager& GameTest::Profile() { return *ProjectContext::GetInstance<GameProfileManager>(); }
std::shared_ptr<GameDataBase> GameTest::Level() {
  return ProjectContext::GetInstance<IGameModeController>()->GameData();
}
std::shared_ptr<GameDataMultiplayer> GameTest::Duel() {
  return std::dynamic_pointer_cast<GameDataMultiplayer>(Level());
}
int GameTest::Target() { return TargetOf(Level()->LevelId); }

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

bool GameTest::Shows(const std::string& text) {
  return std::ranges::any_of(ScreenSpace::VisibleObjects(), [&](const ScreenSpace::VisibleObject& visible) {
    const auto label = visible.Object->GetComponent<Text>();
    return label && label->GetText() == text;
  });
}

}  // namespace plumbay
