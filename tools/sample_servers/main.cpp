// Starts the sample servers on the loopback interface and keeps them up until Ctrl-C, printing each request.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "engine/base/date_time.h"
#include "tools/sample_servers/sample_servers.h"

// Returns 0 after a stop signal, 1 when the servers or the features file fail, 2 for a bad --date,
// and the parser's own code for arguments that it refuses.
int main(int argc, char** argv) {
  using namespace plumbay;
  CLI::App app("Serves sample content for the feature modules on 127.0.0.1, until Ctrl-C.");
  std::string content = PLUMBAY_SAMPLE_CONTENT;
  // The defaults must be in place before the options are added, because capture_default_str copies
  // the current value into the help.
  SampleSettings settings{.Port = 8470, .Packs = PLUMBAY_BUILT_PACKS};
  app.add_option("--content", content, "The folder of sample content")->capture_default_str();
  app.add_option("--port", settings.Port, "The loopback port; 0 for any free one")->capture_default_str();
  app.add_option("--tournament-salt", settings.TournamentSalt,
                 "Refuse tournament requests not signed with it");
  app.add_option("--packs", settings.Packs, "The folder of built packs, served below the content address")
      ->capture_default_str();
  std::string date;
  app.add_option(
         "--date", date,
         "Answer with this day, not today: the daily challenge's month, and the tournament's clock from "
         "noon UTC, as the game's --date starts its own")
      ->type_name("YYYY-MM-DD");
  app.add_flag("--calibrated", settings.Calibrated,
               "Serve the tournament with its calibration games played, so that its boards open");
  bool isFixed = false;
  app.add_flag("--fixed", isFixed,
               "Answer each kind of request the same, whatever is played: keep no player's games or awards");
  std::string featuresFile;
  app.add_option("--write-features", featuresFile,
                 "Write a file for the game's --features that names these servers, and serve on")
      ->type_name("FILE");
  CLI11_PARSE(app, argc, argv);
  // Set after parsing, when the flag has its value; the setting is the flag's opposite.
  settings.KeepsPlayers = !isFixed;
  // Without --date, the month and the clock's start keep the defaults of SampleSettings.
  if (!date.empty()) {
    const std::optional<DateTime> day = DateTime::ParseExact(date, "yyyy-MM-dd");
    if (!day) {
      std::cerr << "--date: " << date << " is not a day such as 2026-12-15\n";
      return 2;
    }
    settings.Month = {day->Month(), day->Year()};
    constexpr int StartHour = 12;
    settings.ClockStart =
        DateTime(day->Year(), day->Month(), day->Day(), StartHour, 0, 0, DateTimeKind::Utc).ToUnixSeconds();
  }

  // Blocked before the server's threads start, so that they inherit it and only the wait below takes them.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  // SIGTERM is taken as well, so that a plain kill also leaves through the loop and destroys the
  // servers in order.
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  try {
    SampleServers servers(content, settings);
    // With --port 0 the port is not known from the settings, so the addresses are asked of the
    // servers.
    for (const auto& [name, url] : servers.Addresses()) fmt::print("{:<22} {}\n", name, url);
    if (!featuresFile.empty()) {
      const std::string features = servers.FeatureConfigs(settings.TournamentSalt);
      // A failure here throws past the servers, which are destroyed before the message is printed.
      if (const std::error_code error = ReplaceFile(featuresFile, AsBytes(features)))
        throw std::system_error(error, featuresFile);
      fmt::print("Features for the game's --features: {}\n", featuresFile);
    }
    fmt::print("Press Ctrl-C to stop.\n");
    // Output to a pipe or file is held in a buffer, so without this a script waiting for the
    // addresses could see nothing.
    std::fflush(stdout);

    // A tournament request is printed as it is answered, the others within a fifth of a second.
    constexpr timespec Now{};
    // With a time limit of zero this only looks: it gives -1 while no stop signal is pending, and
    // the signal's number once one is. The wait of at most 200 ms inside the loop sets the pace,
    // so Ctrl-C is noticed after about that long, and the loop does not spin.
    while (sigtimedwait(&stops, nullptr, &Now) < 0) {
      servers.WaitForTournamentRequest(std::chrono::milliseconds(200));
      for (const std::string& line : servers.TakeRequests()) fmt::print("{}\n", line);
      std::fflush(stdout);
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
