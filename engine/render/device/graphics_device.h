// Draws the scene into a picture that it keeps, redoing only the part that has changed. It needs an OpenGL ES
// 3 context for as long as it lives.
#pragma once

#include <optional>

#include "engine/render/device/painter.h"
#include "engine/render/device/window_copy.h"
#include "engine/render/frame/frame.h"
#include "engine/render/image_file.h"
#include "engine/render/window.h"

namespace plumbay {

class GraphicsDevice {
 public:
  // Compiled programs are kept in the folder, if there is one, for later runs.
  explicit GraphicsDevice(std::filesystem::path programFolder = {});

  // That of the attached window; null without one.
  static GraphicsDevice* Current();

  // Throws std::runtime_error if the driver lacks the format.
  void RequireFormat(TextureFormat format) const;

  DrawReport DrawScreen(Vector2Int size);
  void DrawCamera(const Camera& camera);
  // As a scene gives way to another: frees the copies of pictures that can be decoded again, so that those of
  // the scene that goes are not held while the next is shown.
  void FreeScenePictures() { _copies.FreeDecodable(); }

  // These need a drawn screen. `place` is where the picture goes in the window. With damage from
  // WindowDamage, only that is copied, onto what the window (or the framebuffer) showed of the last frame.
  void CopyToWindow(Vector2Int windowSize, const PixelRect& place, std::span<const PixelRect> damage = {},
                    GLuint framebuffer = 0);
  Bitmap ReadScreen() const;
  // What CopyToWindow would show.
  Bitmap ReadWindow(Vector2Int windowSize, const PixelRect& place);

  // These need no drawn screen: the window's opening picture, in the window, and what that would show. Where
  // the picture fills the window it is copied onto it and not yet kept, and ShowOpening returns false:
  // KeepOpening is then due, once the window has shown it.
  bool ShowOpening(const OpeningPicture& picture, Vector2Int windowSize, const PixelRect& place);
  Bitmap ReadOpening(const OpeningPicture& picture, Vector2Int windowSize, const PixelRect& place);
  // The screen keeps the opening picture until a frame draws over it.
  void KeepOpening(const OpeningPicture& picture, const PixelRect& place);

 private:
  void DrawTargets();
  DrawReport Refresh(KeptPicture& picture, const RenderTexture* target, Color background);
  static Bitmap Read(const FlatSurface& surface);
  // Of a surface drawn into as a window is, from its bottom row.
  static Bitmap ReadAsWindow(const FlatSurface& surface);

  DeviceCopies _copies;
  ProgramCache _programCache;
  Painter _painter{_copies, _programCache};
  Frame _frame;
  std::optional<KeptPicture> _screen;
  std::optional<WindowCopy> _windowCopy;  // Made when first needed, since offscreen it never is.
  uint64_t _screenPrint = 0;
};

}  // namespace plumbay
