/*
 * Turns the command line into Options. The parser writes the arguments into local strings whose
 * first values are the defaults, and checks the device, the seed and the day as it goes; what it
 * refuses leaves as a StartError. --help and --version end without options. Files and folders are
 * taken as typed and are not opened here.
 */
#include "desktop/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "desktop/start_error.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/application.h"

namespace plumbay {
namespace {

// As the game matches a code to its texts: "de-AT" and "pt_br" find theirs.
bool IsShipped(std::string_view language) {
  // Both spellings come down to small letters with a hyphen, and a common first part is enough:
  // "de-AT" becomes "de" and "at" and finds "de", "pt_br" finds "pt-BR", and so does "pt" alone.
  const std::vector<std::string> parts = Split(Replace(ToLower(language), "_", "-"), '-');
  return std::ranges::any_of(ShippedLanguages, [&](std::string_view shipped) {
    const std::string lower = ToLower(shipped);
    return lower == parts[0] || lower.starts_with(parts[0] + "-") ||
           (parts.size() > 1 && lower == parts[0] + "-" + parts[1]);
  });
}

constexpr std::string_view DayPattern = "yyyy-MM-dd";
// Noon, so that the day is the same in every zone of the world.
constexpr int StartHour = 12;

std::optional<DateTime> StartDayOf(const std::string& text) {
  const std::optional<DateTime> day = text.empty() ? std::nullopt : DateTime::ParseExact(text, DayPattern);
  // An absent --date leaves an empty text, and so no day.
  if (!day) return std::nullopt;
  return DateTime(day->Year(), day->Month(), day->Day(), StartHour, 0, 0, DateTimeKind::Utc);
}

void WarnOfUnknownLanguage(const std::string& language) {
  // Without --lang there is nothing to check: the system's language is used.
  if (language.empty() || IsShipped(language)) return;
  std::string known;
  for (const std::string_view shipped : ShippedLanguages)
    known += (known.empty() ? "" : ", ") + std::string(shipped);
  Log::Warning(fmt::format(
      "The game has no texts in the language {}, only in {}: it is shown in English (en).", language, known));
}

}  // namespace

std::optional<Options> ParseOptions(const ProgramInfo& program, std::vector<std::string> arguments,
                                    std::ostream& out) {
  // These have to outlive the parse, as the parser holds references to them.
  std::string dataFolder = Application::DefaultDataFolder(), configFile, eventsFile, language,
              device = "phone", seed, featuresFile, deeplink;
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
        // To the parser an empty answer accepts the text, and any other is the message of its
        // refusal.
        return ParseNumber<std::uint64_t>(text) ? "" : text + " is not a whole number from 0 up";
      });

  parser
      .add_option("--features", featuresFile,
                  "Plug the feature modules in, with the configurations and servers of this JSON file "
                  "(see the README)")
      ->type_name("FILE");
  parser.add_option("--deeplink", deeplink, "Open the game with this link, as a tapped link would")
      ->type_name("LINK");
  std::string startDay;
  // Without a virtual clock the option is not defined, so --date is refused as an unknown
  // argument.
  if (program.HasVirtualClock) {
    parser.add_option("--date", startDay, "Start the clock on this day rather than today")
        ->type_name("YYYY-MM-DD")
        ->check([](const std::string& text) {
          return DateTime::ParseExact(text, DayPattern) ? "" : text + " is not a day such as 2026-12-15";
        });
  }

  try {
    std::ranges::reverse(arguments);  // The parser takes them from the back.
    parser.parse(arguments);
  } catch (const CLI::Success& request) {
    // Success is itself a kind of ParseError, thrown for --help and --version, so it has to be
    // caught ahead of the general case; otherwise both would end as a StartError.
    parser.exit(request, out);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw StartError(std::string(error.what()) + " (see --help).");
  }
  WarnOfUnknownLanguage(language);
  // The device has passed its check by now, so what is not a tablet is a phone.
  return Options{.DataFolder = dataFolder,
                 .ConfigFile = configFile,
                 .EventsFile = eventsFile,
                 .Language = language,
                 .FeaturesFile = featuresFile,
                 .Deeplink = deeplink,
                 .IsTablet = device == "tablet",
                 .Seed = ParseNumber<std::uint64_t>(seed),
                 .StartDay = StartDayOf(startDay)};
}

}  // namespace plumbay
