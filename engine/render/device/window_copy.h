// Puts the kept picture of the screen into the window by drawing it. A software driver blits by building
// shaders of its own, which holds up the first frame by tens of milliseconds; a draw with this small shader
// costs a fraction of that.
#pragma once

#include "engine/render/device/gl_object.h"
#include "engine/render/device/program_cache.h"
#include "engine/render/device/surfaces.h"

namespace plumbay {

class WindowCopy {
 public:
  // Throws std::runtime_error if the driver refuses the shader.
  explicit WindowCopy(ProgramCache& programs);
  WindowCopy(const WindowCopy&) = delete;
  WindowCopy& operator=(const WindowCopy&) = delete;
  ~WindowCopy();

  // Into the window's framebuffer, at `place` in pixels from its top left corner; the rest turns black. It
  // leaves its program, arrays and switches behind, which the painter sets again for each batch.
  void Draw(const FlatSurface& picture, Vector2Int windowSize, const PixelRect& place) const;

 private:
  GLuint _program;
  GLint _corners;
  GlVertexArray _layout;
};

}  // namespace plumbay
