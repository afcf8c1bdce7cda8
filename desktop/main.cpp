#include <cstdlib>

#include "desktop/desktop_host.h"
#include "engine/audio/audio_output.h"
#include "engine/render/run_loop.h"
#include "game/app/launch.h"

int main(int argc, char** argv) {
  using namespace plumbay;
  return RunProgram({"plumbay", "Stack tiles, match their colours and clear the board."}, argc, argv,
                    [](const Options& options) {
                      DesktopHost host(options, DesktopHost::Display::Window);
                      AudioOutput::UseSpeakers();
                      LaunchGame();
                      RunLoop(host.GetWindow());
                      return EXIT_SUCCESS;
                    });
}
