// A level is always played inside a game mode, which decides what its start and end mean and which screens
// follow. The modes open screens, so they live above them; this is what the board and the screens may ask.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/enum_names.h"
#include "game/rules/players.h"
#include "game/services/modes/win_screen_config.h"

namespace plumbay {

class GameDataBase;
class WindowsManager;
class WinScreenField;

enum class GameMode { Default, DailyChallenge, LiveOps, Tutorial };
constexpr auto NamesOf(GameMode) {
  return NamesInOrder<GameMode>("Default", "DailyChallenge", "LiveOps", "Tutorial");
}

// How a level ended, for the screen that follows it.
struct LevelResult {
  std::shared_ptr<IScoresManager> ScoresManager;
  Ref<WinScreenField> Field;  // The picture of the final board; none against the bot.
  PlayerModeType PlayerMode = PlayerModeType::SinglePlayer;
  WinnerType Winner = WinnerType::None;
};

// Bound in the project's context under this interface.
class IGameModeController {
 public:
  virtual ~IGameModeController() = default;

  // The one way to start a level: checks it, counts it and loads the game scene. False if it was refused.
  virtual bool RequestGameStart(std::shared_ptr<GameDataBase> gameData, std::string_view source) = 0;
  // The level being started or played.
  virtual std::shared_ptr<GameDataBase> GameData() const = 0;
  // The mode that level is played in.
  virtual GameMode ActualGameMode() const = 0;
  virtual std::string GetLevelTitle() const = 0;

  virtual void OnLevelStarted(GameDataBase& gameData) = 0;
  virtual void OnLevelCompleted(GameDataBase& gameData) = 0;
  virtual void OnLevelFailed(GameDataBase& gameData) = 0;
  virtual void OnGameScreenBackClick(GameDataBase& gameData) = 0;

  virtual void OpenWinScreen(WindowsManager& windowsManager, const LevelResult& result) = 0;
  virtual WinScreenConfig GetWinScreenConfig(WinnerType winner) const = 0;
};

}  // namespace plumbay
