#include "engine/render/device/surfaces.h"

namespace plumbay {
namespace {

// Every OpenGL ES 3 driver offers this many.
constexpr GLsizei SamplesPerPixel = 4;

void AttachSampled(GLuint renderbuffer, GLenum attachment, GLenum format, Vector2Int size) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, SamplesPerPixel, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

// The sizes are the same.
void Copy(GLuint from, GLuint to, const PixelRect& source, const PixelRect& target) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  SetScissor(target);
  glBlitFramebuffer(source.X, source.Y, source.X + source.Width, source.Y + source.Height, target.X, target.Y,
                    target.X + target.Width, target.Y + target.Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

FlatSurface::FlatSurface(Vector2Int size) : Size(size) {
  glBindTexture(GL_TEXTURE_2D, Pixels);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Pixels, 0);
  SetScissor({0, 0, size.x, size.y});
  ClearSurface(GL_COLOR_BUFFER_BIT);
}

SolidSurface::SolidSurface(Vector2Int size) : Size(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
  AttachSampled(Colors, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
  // Sixteen bits tell the board's faces apart under its orthographic camera, in half the memory of 24.
  AttachSampled(Depths, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, size);
}

void SolidSurface::ResolveInto(const FlatSurface& flat, const PixelRect& area, Vector2Int origin) {
  const PixelRect here{area.X - origin.x, area.Y - origin.y, area.Width, area.Height};
  if (origin == Vector2Int(0)) {
    Copy(Framebuffer, flat.Framebuffer, here, area);
    return;
  }
  if (!Resolved) Resolved.emplace(Size);
  Copy(Framebuffer, Resolved->Framebuffer, here, here);
  Copy(Resolved->Framebuffer, flat.Framebuffer, here, area);
}

void SetScissor(const PixelRect& area) { glScissor(area.X, area.Y, area.Width, area.Height); }

void ClearSurface(GLbitfield buffers, Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glDepthMask(GL_TRUE);
  glClear(buffers);
}

}  // namespace plumbay
