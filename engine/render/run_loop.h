// The game on the real clock. Timers and routines need frames even when nothing moves, so at rest the loop
// keeps turning, but more slowly and without drawing.
#pragma once

namespace plumbay {

class Window;

// Runs frames until the window is closed or Application::Quit is called. The caller then shuts the engine
// down.
void RunLoop(Window& window);

}  // namespace plumbay
