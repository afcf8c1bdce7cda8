// The buffers that the device draws into. Their first row is the top one, as in a texture.
#pragma once

#include "engine/base/math.h"
#include "engine/render/device/gl_object.h"
#include "engine/render/texture.h"

namespace plumbay {

// Colour only, and readable as a texture. It starts transparent.
struct FlatSurface {
  explicit FlatSurface(Vector2Int size);

  Vector2Int Size;
  GlTexture Pixels;
  GlFramebuffer Framebuffer;
};

// Colour and depth with several samples a pixel. Nothing is kept in it between frames.
struct SolidSurface {
  explicit SolidSurface(Vector2Int size);

  void ResolveInto(const FlatSurface& flat, const PixelRect& area) const;

  Vector2Int Size;
  GlRenderbuffer Colors;
  GlRenderbuffer Depths;
  GlFramebuffer Framebuffer;
};

void SetScissor(const PixelRect& area);
// Clears the scissored part of the bound surface; `buffers` are GL_..._BUFFER_BIT flags.
void ClearSurface(GLbitfield buffers, Color color = Color::Clear());

}  // namespace plumbay
