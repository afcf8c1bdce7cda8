// The command line, which the game and the program that drives it have in common.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"

namespace plumbay {

struct Options {
  std::filesystem::path DataFolder;
  std::filesystem::path ConfigFile;  // These five are empty unless given.
  std::filesystem::path EventsFile;
  std::string Language;
  // Feature configurations and server addresses, for a run that plugs the feature modules in.
  std::filesystem::path FeaturesFile;
  // The link that the app is opened with, as the native side hands it over.
  std::string Deeplink;
  bool IsTablet = false;
  std::optional<std::uint64_t> Seed;
  // The day on which a virtual clock starts, at noon universal time.
  std::optional<DateTime> StartDay;
};

struct ProgramInfo {
  std::string Name;
  std::string Description;
  // Whether it runs on a virtual clock, whose first day may be chosen.
  bool HasVirtualClock = false;
};

// The languages whose texts ship with the game; any other is shown in the first, English.
inline constexpr std::array<std::string_view, 7> ShippedLanguages{"en", "ar",    "de", "es",
                                                                  "fr", "pt-BR", "ru"};

// Nothing after --help or --version, which it has answered on `out`. A language that the game does not
// have is warned of, and the game starts in English. Throws StartError.
std::optional<Options> ParseOptions(const ProgramInfo& program, std::vector<std::string> arguments,
                                    std::ostream& out);

}  // namespace plumbay
