// The buffers that the device draws into. Their first row is the top one, as in a texture.
#pragma once

#include <optional>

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

  // `area` is in the flat surface's pixels, and lies in this one at `area` less `origin`.
  void ResolveInto(const FlatSurface& flat, const PixelRect& area, Vector2Int origin = Vector2Int(0));

  Vector2Int Size;
  GlRenderbuffer Colors;
  GlRenderbuffer Depths;
  GlFramebuffer Framebuffer;
  // Samples are resolved only into the same pixels of another surface; from there they may move.
  std::optional<FlatSurface> Resolved;
};

void SetScissor(const PixelRect& area);
// Clears the scissored part of the bound surface; `buffers` are GL_..._BUFFER_BIT flags.
void ClearSurface(GLbitfield buffers, Color color = Color::Clear());

}  // namespace plumbay
