// The command line, which the game and the program that drives it have in common.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plumbay {

struct Options {
  std::filesystem::path DataFolder;
  std::filesystem::path ConfigFile;  // These three are empty unless given.
  std::filesystem::path EventsFile;
  std::string Language;
  bool IsTablet = false;
  std::optional<std::uint64_t> Seed;
};

struct ProgramInfo {
  std::string Name;
  std::string Description;
};

// Nothing after --help or --version, which it has answered on `out`. Throws StartError.
std::optional<Options> ParseOptions(const ProgramInfo& program, std::vector<std::string> arguments,
                                    std::ostream& out);

}  // namespace plumbay
