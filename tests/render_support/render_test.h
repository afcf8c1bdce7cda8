// The fixture for anything that is seen or touched: an engine with an offscreen window. Frames draw nothing,
// and OpenGL is not even started, until a test asks for pixels. Positions are virtual pixels from the bottom
// left.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "engine/input/input.h"
#include "engine/render/window.h"
#include "tests/support/engine_test.h"

namespace plumbay {

class RenderTest : public EngineTest {
 public:
  // Replaces the window, which begins as a phone 450 pixels wide. A tablet turns if the size is wider than
  // high. The window's device keeps its compiled programs in the folder, if one is given.
  void UseDevice(const ScreenMetrics& device, Vector2Int windowSize = Vector2Int(0),
                 std::filesystem::path programFolder = {});
  // The same with any options; the window is offscreen whatever they say.
  void UseWindow(WindowOptions options);
  Window& GetWindow() { return *_window; }

  // These draw the scene as it is now.
  Bitmap Capture() { return _window->Capture(); }
  Color32 PixelAt(Vector2 position);
  // Saves "<name>.png" in the folder that PLUMBAY_SHOTS names, for a person to look at; does nothing if
  // unset.
  void Screenshot(const std::string& name);

  // Each runs the frames that deliver it.
  static void Press(Vector2 position);
  static void MoveTo(Vector2 position);
  static void Release();
  static void Tap(Vector2 position);
  static void Drag(Vector2 from, Vector2 to, int frames = 10);
  static void Scroll(Vector2 position, Vector2 notches);
  static void PressBackKey();

 protected:
  RenderTest();

  // As EngineTest's, keeping the window.
  void Restart();

 private:
  std::optional<Window> _window;
};

// `EXPECT_THAT(PixelAt(middle), IsColor("#ff0000"))`; the tolerance is in steps of 255.
testing::Matcher<Color32> IsColor(Color color, int tolerance = 3);
testing::Matcher<Color32> IsColor(std::string_view hex, int tolerance = 3);

void PrintTo(Color32 color, std::ostream* out);

}  // namespace plumbay
