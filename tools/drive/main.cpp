/*
 * Starts the game offscreen on a virtual clock and runs a script from standard input against it,
 * with standard output for the answers. The exit code is a failure if a command cannot be done or
 * if an exception is logged, even when the script runs to its end.
 */
#include <atomic>
#include <cstdlib>
#include <iostream>

#include "desktop/desktop_host.h"
#include "desktop/game_start.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "tools/drive/driver.h"
#include "tools/drive/script.h"

namespace plumbay {
namespace {

int Drive(const Options& options) {
  // Also hears what is caught before the first line and after the last.
  std::atomic<int> status = EXIT_SUCCESS;
  const Log::Listener listener([&](const LogEntry& entry) {
    if (entry.level == LogLevel::Exception) status = EXIT_FAILURE;
  });
  try {
    // Comes before the host and the game, so that both start on virtual time.
    Clock::SetVirtual(options.StartDay.value_or(Clock::UtcNow()));
    const DesktopHost host(options, DesktopHost::Display::Offscreen);
    Driver driver;
    const Connection features = StartGame(options);
    RunScript(driver, std::cin, std::cout);
  } catch (const DriveError& error) {
    std::cerr << "plumbay-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return status;
}

}  // namespace
}  // namespace plumbay

int main(int argc, char** argv) {
  return plumbay::RunProgram(
      {"plumbay-drive",
       "Plays the game without a display, from a script on standard input.\n\n" + plumbay::ScriptHelp(),
       /*HasVirtualClock=*/true},
      argc, argv, plumbay::Drive);
}
