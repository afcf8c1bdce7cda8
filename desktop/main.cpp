#include <malloc.h>

#include <cstdlib>

#include "desktop/desktop_host.h"
#include "engine/audio/audio_output.h"
#include "engine/render/run_loop.h"
#include "game/app/launch.h"

namespace {

// Blocks this large go back to the system as soon as they are freed. Left to itself, the allocator raises
// this bound to the size of the largest block freed so far, a decoded picture, and then keeps megabytes of
// freed pixels and shader-compiler scratch for good.
constexpr int LargeBlockBytes = 128 * 1024;

}  // namespace

int main(int argc, char** argv) {
  using namespace plumbay;
  mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, LargeBlockBytes);
  return RunProgram({"plumbay", "Stack tiles, match their colours and clear the board."}, argc, argv,
                    [](const Options& options) {
                      DesktopHost host(options, DesktopHost::Display::Window);
                      AudioOutput::UseSpeakers();
                      LaunchGame();
                      RunLoop(host.GetWindow());
                      return EXIT_SUCCESS;
                    });
}
