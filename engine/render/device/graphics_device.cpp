/*
 * Keeps the screen as a picture with a trace of what was drawn, so that each frame repaints only
 * what differs. DrawScreen records the frame, leaves early if nothing has changed, refreshes the
 * render textures and then the screen. The kept picture is copied to the window, or read back, as
 * a separate step. An opening picture can stand in for the screen, and then its trace is cleared.
 */
#include "engine/render/device/graphics_device.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/platform/screen.h"
#include "engine/render/device/mip_levels.h"
#include "engine/render/device/opening_picture.h"
#include "engine/render/device/texture_formats.h"
#include "engine/render/render_texture.h"

namespace plumbay {

namespace {

bool FillsWindow(Vector2Int windowSize, const PixelRect& place) {
  return place.X == 0 && place.Y == 0 && Vector2Int(place.Width, place.Height) == windowSize;
}

}  // namespace

GraphicsDevice::GraphicsDevice(std::filesystem::path programFolder)
    : _programCache(std::move(programFolder)) {}

GraphicsDevice* GraphicsDevice::Current() {
  Window* window = Window::Attached();
  return window ? &window->Device() : nullptr;
}

void GraphicsDevice::RequireFormat(TextureFormat format) const {
  if (!_copies.Supports(format)) {
    throw std::runtime_error(fmt::format("The graphics driver cannot show {} textures", InfoOf(format).Name));
  }
}

DrawReport GraphicsDevice::DrawScreen(Vector2Int size) {
  // Set before anything is drawn, because binding a texture compares this count with what its copy
  // left out.
  _copies.SetUnsampledLevels(UnsampledLevels(static_cast<float>(size.x) / Screen::Width()));
  _frame.RecordScreen();
  // Between scenes a frame may have nothing on it yet: the last picture stays until the next scene draws.
  if (_screen && _screen->Surface.Size == size && !_frame.PaintsScreen()) return {};
  // Stores the new print while comparing the old one with it. The early return above skips this,
  // so the print still belongs to the picture that stays.
  const bool isSameScene = std::exchange(_screenPrint, _frame.Print()) == _frame.Print();
  if (!_screen || _screen->Surface.Size != size) {
    // A picture of a new size starts with an empty trace, so it is drawn even if the scene's print
    // is unchanged.
    _screen.emplace(size);
  } else if (isSameScene) {
    return {};
  }
  _copies.FreeOrphans();
  // Render textures come before the screen, whose materials may show them.
  DrawTargets();
  return Refresh(*_screen, nullptr, Color::Black());
}

void GraphicsDevice::DrawCamera(const Camera& camera) {
  _frame.RecordCamera(camera);
  _copies.FreeOrphans();
  DrawTargets();
}

void GraphicsDevice::DrawTargets() {
  for (const Frame::View& view : _frame.Views()) {
    if (!view.Target) continue;
    const DrawReport report = Refresh(_copies.PictureOf(*view.Target), view.Target, Color::Clear());
    // Marked only when something was repainted, so an unchanged target does not count as redrawn.
    if (!report.Area.IsEmpty()) view.Target->MarkRedrawn();
  }
}

DrawReport GraphicsDevice::Refresh(KeptPicture& picture, const RenderTexture* target, Color background) {
  Plan plan(_frame, target, picture.Surface.Size, &picture.Trace);
  // Meanwhile, on a worker.
  _copies.DecodeAhead(plan.Nearby);
  const RedrawArea changed = plan.Trace.DifferenceFrom(picture.Trace);
  DrawReport report{changed.Bounds(), changed.Parts()};
  if (!changed.IsEmpty()) report.DrawCalls = _painter.Paint(plan, picture.Surface, changed, background);
  // Replaced only after painting, since the difference is taken against the old trace and the
  // painter still uses the plan. From here the trace describes what the picture holds.
  picture.Trace = std::move(plan.Trace);
  return report;
}

void GraphicsDevice::CopyToWindow(Vector2Int windowSize, const PixelRect& place,
                                  std::span<const PixelRect> damage, GLuint framebuffer) {
  if (!_windowCopy) _windowCopy.emplace(_programCache);
  // Without a kept screen, value() throws std::bad_optional_access.
  _windowCopy->Draw(_screen.value().Surface, framebuffer, windowSize, place, damage);
}

Bitmap GraphicsDevice::ReadScreen() const { return Read(_screen.value().Surface); }

Bitmap GraphicsDevice::ReadWindow(Vector2Int windowSize, const PixelRect& place) {
  if (!_windowCopy) _windowCopy.emplace(_programCache);
  // A surface of the window's size stands in for the window, so the same copying code runs and its
  // result can be read back.
  const FlatSurface window(windowSize);
  _windowCopy->Draw(_screen.value().Surface, window.Framebuffer, windowSize, place);
  return ReadAsWindow(window);
}

bool GraphicsDevice::ShowOpening(const OpeningPicture& picture, Vector2Int windowSize,
                                 const PixelRect& place) {
  if (FillsWindow(windowSize, place)) {
    // Framebuffer 0 is the window itself. The kept screen is not touched on this path, so
    // CopyToWindow has nothing of this picture until KeepOpening is called.
    CopyOpening(picture, 0, windowSize, _copies.HasBlueFirstTextures());
    return false;
  }
  KeepOpening(picture, place);
  CopyToWindow(windowSize, place);
  return true;
}

Bitmap GraphicsDevice::ReadOpening(const OpeningPicture& picture, Vector2Int windowSize,
                                   const PixelRect& place) {
  // This replaces the kept screen even when the picture fills the window and is then read from a
  // direct copy.
  KeepOpening(picture, place);
  if (!FillsWindow(windowSize, place)) return ReadWindow(windowSize, place);
  const FlatSurface window(windowSize);
  CopyOpening(picture, window.Framebuffer, windowSize, _copies.HasBlueFirstTextures());
  return ReadAsWindow(window);
}

void GraphicsDevice::KeepOpening(const OpeningPicture& picture, const PixelRect& place) {
  const Vector2Int size(place.Width, place.Height);
  if (!_screen || _screen->Surface.Size != size) _screen.emplace(size);
  PaintOpening(picture, _screen->Surface);
  // Nothing of a frame is in the picture now, so the next draws all of it.
  _screen->Trace = {};
  // A print left from an earlier frame could match the next one, and DrawScreen would then return
  // early with the opening picture still up.
  _screenPrint = 0;
}

Bitmap GraphicsDevice::ReadAsWindow(const FlatSurface& surface) {
  Bitmap bitmap = Read(surface);
  // The window's first row is its bottom.
  const size_t row = static_cast<size_t>(surface.Size.x) * 4;
  // Swaps rows from both ends towards the middle: of 4 rows, 0 with 3 and 1 with 2. With an odd
  // height the middle row stays where it is.
  for (int y = 0; y < surface.Size.y / 2; ++y) {
    std::swap_ranges(bitmap.Rgba.begin() + static_cast<ptrdiff_t>(y * row),
                     bitmap.Rgba.begin() + static_cast<ptrdiff_t>((y + 1) * row),
                     bitmap.Rgba.end() - static_cast<ptrdiff_t>((y + 1) * row));
  }
  return bitmap;
}

Bitmap GraphicsDevice::Read(const FlatSurface& surface) {
  const Vector2Int size = surface.Size;
  Bitmap bitmap{size.x, size.y, Bytes(Texture::ByteCount(size.x, size.y, TextureFormat::Rgba32))};
  glBindFramebuffer(GL_FRAMEBUFFER, surface.Framebuffer);
  // Four bytes a pixel fit OpenGL's default pack alignment of 4, so the rows arrive without
  // padding and fill the bitmap exactly. The surface's framebuffer stays bound afterwards.
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Rgba.data());
  // A camera's background may be transparent, but a screen is not.
  for (uint8_t *pixel = bitmap.Rgba.data(), *end = pixel + bitmap.Rgba.size(); pixel != end; pixel += 4)
    pixel[3] = 255;
  return bitmap;
}

}  // namespace plumbay
