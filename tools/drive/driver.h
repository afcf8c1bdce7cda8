// Plays the running game as a person would, through pointer and key input, on the virtual clock. Scripts and
// whole-game tests both use it. What cannot be done throws DriveError.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace plumbay {

class GameDataBase;

class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Driver {
 public:
  static constexpr double FrameSeconds = 1.0 / 60;
  // Game time; frames that a busy worker held up spend none of it, up to LongestWaitForWorkers of real time
  // spent waiting for workers.
  static constexpr double PatienceSeconds = 120;
  static constexpr std::chrono::minutes LongestWaitForWorkers{1};

  // Game time. While a worker is busy it runs no faster than real time, so searches get their true limits.
  void Wait(double seconds);
  // `what` completes "Waited in vain for ...".
  void WaitFor(const std::string& what, const std::function<bool()>& condition);

  // Until that screen takes input.
  void Await(const std::string& screenId);
  // Whether that screen is on top and takes input.
  static bool TakesInput(std::string_view screenId);

  // The visible object of that name; of several, first one that takes taps.
  void Tap(const std::string& name);
  void TapAt(Vector2 position);
  void Drag(Vector2 from, Vector2 to);
  void Back();
  // Hands the running game a link, as a tapped one reaches it, through what `SetLinkHandOver` was given.
  void HandOverLink(const std::string& link);
  void SetLinkHandOver(std::function<void(const std::string&)> handOver) {
    _handOverLink = std::move(handOver);
  }
  // Opens a window of the current screens by its type, over what shows: the one way to a screen that no
  // button of the game opens.
  void Open(const std::string& type);
  // Random taps, drags, back keys and focus changes. Answers how often each screen came to the top
  // meanwhile, so that a long run shows which screens it reached.
  std::map<std::string, int> Monkey(int count);

  // Until the player has a stack, and may move.
  void WaitForTurn();
  // Drop and Turn wait for the player's turn. The game may still refuse a drop, as it would a person's.
  void Drop(int slot, int row, int column);
  void TapCell(int row, int column);
  // Clockwise.
  void Turn(float degrees);
  enum class Play { Sensible, Careless };
  // Plays until the game has decided the level, before its ending is shown. Careless play drops on any free
  // cell, which soon fills the board.
  void Autoplay(Play play = Play::Sensible);

  // As a person would drag the window's edge; a tablet turns to landscape when it is wider than high.
  void ResizeWindow(int width, int height);

  // What comes before each frame: while a worker is busy, it gets up to a frame of real time. True if it was
  // still busy after it: the frame was held up by the machine, not by the game.
  static bool PaceWorkers();

  // All that the window shows.
  void Shot(const std::filesystem::path& file);
  // The visible objects, with their rectangles and texts.
  void Tree(std::ostream& out);

 private:
  // True if a busy worker held the frame up; see PaceWorkers.
  bool RunFrame();
  void DropAnywhere(const GameDataBase& level);
  void DeliverInput();
  void Press(Vector2 position);
  // Moves the pointer along a path, from just after 0 to 1, and lets go.
  void Sweep(const std::function<Vector2(float)>& path);
  Vector2 RandomPoint();
  Vector2 RandomButtonOrPoint();

  // The screens on top of the windows managers, noted after each frame while the monkey plays.
  void NoteTopScreens();

  Random _random;
  std::function<void(const std::string&)> _handOverLink;
  // While the monkey plays.
  std::optional<std::map<std::string, int>> _screensOpened;
  std::set<std::string> _topScreens;
};

}  // namespace plumbay
