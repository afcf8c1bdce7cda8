/*
 * Prints a table of how hard and how long the levels are, for two automatic players in two modes.
 * The command line fills one Options, PrintTable reads the content folder, and for each chosen
 * level Columns runs Simulate twice per mode, once with each skill. An exception on the way ends
 * the run with its message on the error stream and a failing exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "tools/content_builder/game_content.h"
#include "tools/simulate/simulation.h"

namespace plumbay {
namespace {

struct Options {
  std::string Folder = "content/levels";
  std::vector<std::string> Levels;
  int Games = 200;
  std::uint64_t Seed = 1;
};

std::string Columns(const GameSettings& settings, const LevelConfig& level, PlayerModeType mode,
                    const Options& options) {
  using enum AutomaticPlayer::Skill;
  // Both runs start from the same seed, and Simulate reseeds as it begins, so a row does not
  // depend on which levels were printed before it.
  const SimulationResult careful = Simulate(settings, level, mode, OneDropAhead, options.Games, options.Seed);
  const SimulationResult careless = Simulate(settings, level, mode, Random, options.Games, options.Seed);
  return fmt::format("{:6} {:4}% {:4}% {:5} {:5}%", level.GetTarget(mode), careful.WinPercent(),
                     careful.FullBoardPercent(), careful.DropsPerWin(), careless.WinPercent());
}

void PrintTable(const Options& options) {
  const GameContent content = GameContent::Read(options.Folder);
  fmt::print(
      "{} games each, seed {}. Wins, full boards and drops per win of a player who looks one drop ahead;\n"
      "then the wins of one who drops at random.\n\n",
      options.Games, options.Seed);
  // The widths must agree with the rows: 2 + 1 + 15 + 1 + 5 = 24 before the first bar, and in
  // Columns 6, 5, 5, 5 and 6 with four spaces make 31.
  fmt::print("{:24} | {:31} | {}\n", "", "against the bot", "alone");
  fmt::print("{0:18} {1} | {2} | {2}\n", "level", "cells", "target  wins  full drops random");
  const auto print = [&](const std::string& number, const std::string& id) {
    const LevelConfig& level = content.Levels.at(id);
    fmt::print("{:>2} {:15} {:5} | {} | {}\n", number, id, level.FieldState.GetAllEmptyCells().size(),
               Columns(content.Settings, level, PlayerModeType::Multiplayer, options),
               Columns(content.Settings, level, PlayerModeType::SinglePlayer, options));
  };
  int number = 0;
  for (const std::string& id : content.Sequence.Levels) {
    // Counted before the filter, so that a level named alone still shows its place in the whole
    // sequence.
    ++number;
    if (!options.Levels.empty() && std::ranges::count(options.Levels, id) == 0) continue;
    print(std::to_string(number), id);
  }
  // Levels outside the sequence, such as the daily challenge's, only when named; they have no number.
  for (const std::string& id : options.Levels) {
    if (std::ranges::count(content.Sequence.Levels, id) > 0) continue;
    // Found only when the loop gets here, so the rows before it are already printed.
    if (!content.Levels.contains(id)) throw std::invalid_argument("There is no level " + id);
    print("-", id);
  }
}

}  // namespace
}  // namespace plumbay

int main(int argc, char** argv) {
  plumbay::Options options;
  CLI::App program("Plays the levels many times and prints how hard and how long each is.");
  program.add_option("levels", options.Levels, "Level ids; the whole sequence by default");
  program.add_option("--folder", options.Folder, "The level sources")->capture_default_str();
  // At least one game, because the percentages divide by the number played.
  program.add_option("--games", options.Games, "Per level, mode and player")
      ->check(CLI::Range(1, 1'000'000))
      ->capture_default_str();
  program.add_option("--seed", options.Seed)->capture_default_str();
  CLI11_PARSE(program, argc, argv);
  try {
    plumbay::PrintTable(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
