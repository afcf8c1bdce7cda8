// The window on the virtual device: its screen is scaled to fit and drawn at the window's real resolution. An
// offscreen window is the same without a display, and costs nothing until pixels are needed. One at a time.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/platform/screen.h"
#include "engine/render/image_file.h"
#include "engine/render/texture.h"

union SDL_Event;

namespace plumbay {

class GraphicsDevice;

// Shapes of a screen, as its longer side over its shorter.
struct AspectRange {
  float Least = 0;
  float Greatest = 0;
};

// What a window shows the moment it opens, before the game has drawn a frame: the vertical gradient that the
// first scene starts from, over the virtual screen.
struct OpeningPicture {
  Color Bottom;
  Color Top;
};

struct WindowOptions {
  std::string Title;
  // Asked for by a worker once the window is open, since decoding it would delay a picture. May be empty,
  // and may give an empty picture.
  std::function<Bitmap()> Icon;
  ScreenMetrics Device;
  // The shapes that the game can lay itself out for. Within them the virtual screen takes the window's shape,
  // keeping the device's shorter side and density. A window wider than the widest of them shows the picture
  // with its edges carried along its sides; one higher than the highest, a screen as high as the window, so
  // that nothing anchored at its top or bottom stands off the window's edge. Empty: only the device's own
  // shape.
  AspectRange Aspects;
  // Whether the device turns to landscape, if the game allows it, when the window is wider than high.
  bool CanRotate = false;
  bool IsOffscreen = false;
  // Zero: as large as is comfortable on the display; offscreen, 450 pixels wide.
  Vector2Int Size{0};
  // Where the driver's compiled programs are kept between runs; empty: nowhere.
  std::filesystem::path ProgramFolder;
  // None: the window stays black until the first frame.
  std::optional<OpeningPicture> Opening;
};

// What drawing a frame took.
struct DrawReport {
  PixelRect Area;  // What was drawn again, in pixels of the picture; empty if nothing had changed.
  std::vector<PixelRect> Parts;  // The rectangles within it that were drawn again.
  int DrawCalls = 0;
};

// There is no display, or no OpenGL. The text is one sentence for the player.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Window : public virtual Tracked {
 public:
  // Attaches itself. Throws WindowError.
  explicit Window(WindowOptions options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() override;

  // Makes this the engine's window and sets the Screen's metrics. Needed again after FrameLoop::Shutdown.
  void Attach();
  static Window* Attached();

  // Draws what has changed, and shows it.
  DrawReport Draw();
  // The virtual screen as it is now, at the resolution it has in the window.
  Bitmap Capture();
  // All that the window shows: the same with what fills the window round it.
  Bitmap CaptureWindow();
  // All that the window shows as it opens, before the first frame; empty without an opening picture.
  Bitmap CaptureOpening();

  // Passes the system's events on to Input, FrameLoop and Application, and follows the game's wishes for the
  // Screen. Returns whether there were any events. With a wait, sleeps until the first event or WakeUp, for
  // that long at most.
  bool PollEvents(std::chrono::milliseconds wait = {});
  // Ends the wait of PollEvents early. Any thread may call it.
  static void WakeUp();
  void Minimize();
  // Shows a minimised window again, above the others.
  void BringToFront();
  bool IsMinimized() const { return _isMinimized; }

  // As the user would, by dragging its edge.
  void Resize(Vector2Int size);
  // The smallest size, in the window system's units, that the window may be given in the shape that it lies
  // in, so that every screen stays readable: the system is told of it again when the device turns. Offscreen
  // windows are not held to it.
  Vector2Int LeastSize() const;

  GraphicsDevice& Device();

  // After the virtual screen has taken a new shape: the window's, or turned.
  Event<> ScreenReshaped;

 private:
  class Native;

  void Open();
  void ShowOpening(const OpeningPicture& opening);
  void DecodeIcon();
  void FitScreen();
  void DrawForCapture();
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  void SetFocus(bool hasFocus);
  void SetMinimized(bool isMinimized);
  Vector2 ToScreen(int x, int y) const;

  WindowOptions _options;
  std::unique_ptr<Native> _native;
  std::unique_ptr<GraphicsDevice> _device;
  Vector2Int _size{0};  // In real pixels.
  PixelRect _picture;   // Where the virtual screen lies in the window.
  Vector2 _pointer{0};
  bool _isLandscape = false;
  ScreenMetrics _shape;  // The screen as the game last laid itself out for it.
  Connection _scenesChanging;
  bool _needsShowing = true;
  bool _hasFocus = true;
  bool _isMinimized = false;
};

}  // namespace plumbay
