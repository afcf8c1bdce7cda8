// Stands in for SDL_GL_SwapWindow when loaded first, and appends a line to the file that FRAME_PROBE_LOG
// names for each frame that a program shows: the time in microseconds since 1970, so that a script can
// subtract the moment it started the program; 1 if the picture is one flat colour, else 0; and its mean
// brightness (0 to 255). Flatness tells a real picture from a cleared window, and brightness follows a fade.
// Only the first frames are read back, because reading waits for the driver; later lines have dashes instead.
#include <GLES3/gl3.h>
#include <SDL_video.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int FramesLookedAt = 120;

struct Look {
  bool IsFlat = true;
  double Brightness = 0;
};

// The picture about to be shown, in the window's own framebuffer, whatever the program has bound.
Look LookAt(SDL_Window* window) {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  GLint readBuffer = 0, packBuffer = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBuffer);
  glGetIntegerv(GL_PIXEL_PACK_BUFFER_BINDING, &packBuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  std::vector<unsigned char> pixels(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, readBuffer);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, packBuffer);

  Look look;
  double sum = 0;
  for (size_t at = 0; at < pixels.size(); at += 4) {
    look.IsFlat = look.IsFlat && std::memcmp(&pixels[at], pixels.data(), 3) == 0;
    sum += pixels[at] + pixels[at + 1] + pixels[at + 2];
  }
  if (!pixels.empty()) look.Brightness = sum / 3 / (static_cast<double>(pixels.size()) / 4);
  return look;
}

std::FILE* OpenLog() {
  const char* path = std::getenv("FRAME_PROBE_LOG");
  std::FILE* log = path ? std::fopen(path, "a") : nullptr;
  if (log) std::setvbuf(log, nullptr, _IOLBF, 0);
  return log;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  using Swap = void (*)(SDL_Window*);
  static const auto realSwap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  static std::FILE* const log = OpenLog();
  static int frames = 0;

  const bool looks = log && frames++ < FramesLookedAt;
  const Look look = looks ? LookAt(window) : Look();
  realSwap(window);
  if (!log) return;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
  if (looks) {
    std::fprintf(log, "%lld %d %.2f\n", micros, look.IsFlat ? 1 : 0, look.Brightness);
  } else {
    std::fprintf(log, "%lld - -\n", micros);
  }
}
