// An empty window of the game's default size, with the same kind of OpenGL ES context, cleared and shown
// once. It does no more until it is closed, so that its time to the first frame, its memory and its use of
// the processor at rest are the least that any program with such a window could have.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// The phone's screen, which the game's window fits to most of the display.
constexpr int DeviceWidth = 1080, DeviceHeight = 2340;
constexpr float ShareOfDisplay = 0.9f;
// The game's context: OpenGL ES 3.0, eight bits a colour, no depth in the window itself.
constexpr std::pair<SDL_GLattr, int> ContextAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 0}};

SDL_Point DefaultSize() {
  SDL_Rect display{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &display);
  const float scale =
      std::min(display.w * ShareOfDisplay / DeviceWidth, display.h * ShareOfDisplay / DeviceHeight);
  return {std::max(1, static_cast<int>(std::lround(DeviceWidth * scale))),
          std::max(1, static_cast<int>(std::lround(DeviceHeight * scale)))};
}

void Show(SDL_Window* window) {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
}

}  // namespace

int main() {
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "plumbay-empty-window: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  for (const auto& [attribute, value] : ContextAttributes) SDL_GL_SetAttribute(attribute, value);

  const SDL_Point size = DefaultSize();
  SDL_Window* window =
      SDL_CreateWindow("Empty window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "plumbay-empty-window: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  SDL_GL_SetSwapInterval(1);
  Show(window);
  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) Show(window);
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return EXIT_SUCCESS;
}
