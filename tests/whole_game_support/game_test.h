// The real game in an offscreen window, with the scripted stand-in as its native side.
#pragma once

#include <functional>
#include <optional>

#include "engine/render/window.h"
#include "game/data/level/game_data.h"
#include "game/data/profiles/game_profile_manager.h"
#include "tests/native_support/native_services_test.h"
#include "tools/drive/driver.h"

namespace plumbay {

enum class Opponent { Bot, None };

// A level in progress, in board notation.
struct Position {
  std::string Board;
  std::string Hand;
  int PointsToWin = 50;
  // Only against the bot.
  std::string BotHand = "b1 c1 d1";
};

class GameTest : public NativeServicesTest {
 protected:
  static constexpr int LevelsWon = 4;

  // Ends the run before, if there was one. The data folder stays.
  void Launch();
  // Between the end of the run before and the launch: where a test adds assets of its own.
  virtual void AddAssets() {}
  // Launches for a player who has won some levels.
  void LaunchToMenu();
  // Saves the position, launches again and continues it.
  void Resume(const Position& position);
  void PressPlay();

  // At the end of the first frame in which `now` holds, waits in real time, running no further frame, until
  // the files on disk hold `landed`, and keeps the data folder as a kill would then leave it: the next Launch
  // starts from that in its place. The run goes on meanwhile.
  void KillAt(std::function<bool()> now, std::function<bool()> landed);
  // Whether KillAt kept the data folder: its moment came, and the files came to hold what it waited for.
  bool WasKilled() const { return _killedData.has_value(); }
  // The newest text of the preferences on disk, as a start would read them.
  static std::string PreferencesOnDisk();
  // Whether a level of the opponent's mode is saved, to be continued, in the files on disk.
  bool IsLevelSavedOnDisk() const;

  static GameProfileManager& Profile();
  static std::shared_ptr<GameDataBase> Level();
  static std::shared_ptr<GameDataMultiplayer> Duel();
  static int Target();
  // Everything about the level that a player would miss.
  static std::string Standing();
  // Whether an object on the screen shows that text.
  static bool Shows(const std::string& text);

  Opponent Against = Opponent::Bot;
  ScreenMetrics Device = ScreenMetrics::Phone();
  // Whether the device, held upright at the launch, turns when the window is made wider than high.
  bool CanRotate = false;
  // The shapes that the screen may take from the window; empty: only the device's own.
  AspectRange Aspects;
  Driver Player;

 private:
  std::optional<Window> _window;
  std::optional<TempFolder> _killedData;
  Connection _kill;
};

}  // namespace plumbay
