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

// Averages the samples of `area` into the same pixels of `to`.
void Resolve(GLuint from, GLuint to, const PixelRect& area) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  SetScissor(area);
  glBlitFramebuffer(area.X, area.Y, area.X + area.Width, area.Y + area.Height, area.X, area.Y,
                    area.X + area.Width, area.Y + area.Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Pixel for pixel into `to` at `target`, which is as large as `source`. A software driver copies the memory
// for this, where a blit between framebuffers would first build and compile a program of its own.
void Copy(GLuint from, const FlatSurface& to, const PixelRect& source, const PixelRect& target) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindTexture(GL_TEXTURE_2D, to.Pixels);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, target.X, target.Y, source.X, source.Y, source.Width, source.Height);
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
    Resolve(Framebuffer, flat.Framebuffer, area);
    return;
  }
  if (!Resolved) Resolved.emplace(Size);
  Resolve(Framebuffer, Resolved->Framebuffer, here);
  Copy(Resolved->Framebuffer, flat, here, area);
}

void SetScissor(const PixelRect& area) { glScissor(area.X, area.Y, area.Width, area.Height); }

void ClearSurface(GLbitfield buffers, Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glDepthMask(GL_TRUE);
  glClear(buffers);
}

}  // namespace plumbay
