#include <malloc.h>

#include <cstdlib>
#include <utility>

#include "desktop/desktop_host.h"
#include "desktop/game_start.h"
#include "engine/audio/audio_output.h"
#include "engine/render/run_loop.h"
#include "engine/scene/frame_loop.h"

namespace {

// Blocks this large go back to the system as soon as they are freed. Left to itself, the allocator raises
// this bound to the size of the largest block freed so far, a decoded picture, and then keeps megabytes of
// freed pixels and shader-compiler scratch for good.
constexpr int LargeBlockBytes = 128 * 1024;
// Until the first picture is shown, freed memory at the top of the heap stays: the graphics driver takes and
// frees so much as it starts that handing it back each time would hold that picture up by milliseconds.
// From then on the top goes back as large blocks do.
constexpr int StartingHeapBytes = 64 << 20;

void TrimTheHeapFromNowOn() {
  mallopt(M_TRIM_THRESHOLD, LargeBlockBytes);
  malloc_trim(0);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace plumbay;
  mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, StartingHeapBytes);
  return RunProgram({"plumbay", "Stack tiles, match their colours and clear the board."}, argc, argv,
                    [](const Options& options) {
                      DesktopHost host(options, DesktopHost::Display::Window);
                      AudioOutput::UseSpeakers();
                      const Connection features = StartGame(options);
                      bool isTrimming = false;
                      const Connection trimming = FrameLoop::On(Phase::End).Connect([&] {
                        if (!std::exchange(isTrimming, true)) TrimTheHeapFromNowOn();
                      });
                      RunLoop(host.GetWindow());
                      return EXIT_SUCCESS;
                    });
}
