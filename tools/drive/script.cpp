/*
 * Each script line is split into words and looked up in a table of commands, whose entries pair a
 * usage text with a lambda that calls the driver. The usage text does three jobs: its first word
 * is the name to match, its word count is the count a line must have, and the help prints it
 * whole. RunScript builds the table once, runs the lines in order and adds the line's number and
 * text to a failure. The lambdas refer to the driver and the output stream, so the table must not
 * outlive either.
 */
#include "tools/drive/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <istream>
#include <sstream>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "tools/drive/driver.h"

namespace plumbay {
namespace {

using Words = std::vector<std::string>;

struct Command {
  std::string_view Usage;  // The name, and a word for each argument.
  std::function<void(const Words&)> Run;
};

template <class T>
T Number(const std::string& word) {
  if (const auto number = ParseNumber<T>(word)) return *number;
  throw DriveError(word + " is not a number");
}

// "monkey opened: SCREEN TIMES, ...", the screens in the order of their names.
std::string Tally(const std::map<std::string, int>& opened) {
  std::vector<std::string> screens;
  for (const auto& [screen, times] : opened) screens.push_back(fmt::format("{} {}", screen, times));
  return "monkey opened: " + Join(screens, ", ");
}

std::vector<Command> CommandsFor(Driver& driver, std::ostream& out) {
  return {
      {"await SCREEN_ID", [&](auto& words) { driver.Await(words[1]); }},
      {"drop SLOT ROW COLUMN",
       [&](auto& words) {
         driver.Drop(Number<int>(words[1]), Number<int>(words[2]), Number<int>(words[3]));
       }},
      {"cell ROW COLUMN", [&](auto& words) { driver.TapCell(Number<int>(words[1]), Number<int>(words[2])); }},
      {"turn DEGREES", [&](auto& words) { driver.Turn(Number<float>(words[1])); }},
      {"autoplay", [&](auto&) { driver.Autoplay(); }},
      {"blunder", [&](auto&) { driver.Autoplay(Driver::Play::Careless); }},
      {"wait SECONDS", [&](auto& words) { driver.Wait(Number<double>(words[1])); }},
      {"tap NAME", [&](auto& words) { driver.Tap(words[1]); }},
      // In the coordinates that "tree" prints, for a place that no name tells apart, such as a day of a
      // month.
      {"point X Y", [&](auto& words) { driver.TapAt({Number<float>(words[1]), Number<float>(words[2])}); }},
      // A finger drawn from one point to the other, as over a list or a map.
      {"drag X1 Y1 X2 Y2",
       [&](auto& words) {
         driver.Drag({Number<float>(words[1]), Number<float>(words[2])},
                     {Number<float>(words[3]), Number<float>(words[4])});
       }},
      {"back", [&](auto&) { driver.Back(); }},
      {"open WINDOW_TYPE", [&](auto& words) { driver.Open(words[1]); }},
      {"link LINK", [&](auto& words) { driver.HandOverLink(words[1]); }},
      {"monkey COUNT", [&](auto& words) { out << Tally(driver.Monkey(Number<int>(words[1]))) << '\n'; }},
      {"window WIDTH HEIGHT",
       [&](auto& words) { driver.ResizeWindow(Number<int>(words[1]), Number<int>(words[2])); }},
      {"shot FILE.png", [&](auto& words) { driver.Shot(words[1]); }},
      {"tree", [&](auto&) { driver.Tree(out); }},
  };
}

void RunLine(const std::vector<Command>& commands, const std::string& line) {
  // Without a "#", find gives npos and substr keeps the whole line. "wait 600  # Ten minutes"
  // becomes "wait" and "600". A "#" cuts the line even inside a word, so no argument can contain
  // one.
  const Words words = Split(Trim(line.substr(0, line.find('#'))), ' ', SplitOptions::RemoveEmpty);
  if (words.empty()) return;
  for (const Command& command : commands) {
    const Words usage = Split(command.Usage, ' ');
    if (usage[0] != words[0]) continue;
    // The count includes the name: "drop SLOT ROW COLUMN" needs four words. This check is what
    // lets the lambdas index words[1] to words[3] without looking.
    if (usage.size() != words.size()) throw DriveError(fmt::format("Expected \"{}\"", command.Usage));
    return command.Run(words);
  }
  throw DriveError("There is no such command");
}

}  // namespace

std::string ScriptHelp() {
  // CommandsFor needs a driver and a stream to bind to, though no command is run here.
  Driver driver;
  std::ostringstream out;
  std::string help = "Script lines, one a line; \"#\" begins a comment:";
  for (const Command& command : CommandsFor(driver, out)) help += fmt::format("\n  {}", command.Usage);
  return help;
}

void RunScript(Driver& driver, std::istream& script, std::ostream& out) {
  // Set by the listener and read after each line. It is never cleared, because the first exception
  // ends the script.
  std::atomic<bool> hasCaught = false;
  const Log::Listener listener([&](const LogEntry& entry) {
    if (entry.level == LogLevel::Exception) hasCaught = true;
  });
  const std::vector<Command> commands = CommandsFor(driver, out);
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      RunLine(commands, line);
      // Thrown inside the try, so that this failure also gets the line's number and text.
      if (hasCaught) throw DriveError("The frame loop caught an exception");
    } catch (const std::runtime_error& error) {
      throw DriveError(fmt::format("Line {}, \"{}\": {}.", number, line, error.what()));
    }
  }
}

}  // namespace plumbay
