#include "desktop/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "desktop/start_error.h"
#include "engine/base/format.h"
#include "engine/platform/application.h"

namespace plumbay {

std::optional<Options> ParseOptions(const ProgramInfo& program, std::vector<std::string> arguments,
                                    std::ostream& out) {
  std::string dataFolder = Application::DefaultDataFolder(), configFile, eventsFile, language,
              device = "phone", seed;
  CLI::App parser(program.Description, program.Name);
  parser.set_version_flag("--version", program.Name + " " + Application::Version());
  parser.add_option("--data-dir", dataFolder, "Where saves are kept")
      ->type_name("DIR")
      ->capture_default_str();
  parser.add_option("--config", configFile, "A JSON object of configuration values, over the shipped ones")
      ->type_name("FILE");
  parser.add_option("--device", device, "The screen to show")
      ->check(CLI::IsMember({"phone", "tablet"}))
      ->capture_default_str();
  parser.add_option("--lang", language, "A language such as de or pt-BR, in place of the system's")
      ->type_name("CODE");
  parser.add_option("--events", eventsFile, "Append each analytics event to this file")->type_name("FILE");
  parser.add_option("--seed", seed, "Makes the random numbers repeatable")
      ->type_name("N")
      ->check([](const std::string& text) {
        return ParseNumber<std::uint64_t>(text) ? "" : text + " is not a whole number from 0 up";
      });

  try {
    std::ranges::reverse(arguments);  // The parser takes them from the back.
    parser.parse(arguments);
  } catch (const CLI::Success& request) {
    parser.exit(request, out);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw StartError(std::string(error.what()) + " (see --help).");
  }
  return Options{dataFolder, configFile,         eventsFile,
                 language,   device == "tablet", ParseNumber<std::uint64_t>(seed)};
}

}  // namespace plumbay
