// The game on the real clock. While nothing moves the loop sleeps in the window system's wait, until input, a
// worker's answer or the next timed routine, and at most a second, since updates may follow the clock.
#pragma once

namespace plumbay {

class Window;

// Runs frames until the window is closed or Application::Quit is called. The caller then shuts the engine
// down.
void RunLoop(Window& window);

}  // namespace plumbay
