/*
 * Drives an offscreen window with posted input and reads its pixels back. The gestures post events
 * and run frames until none is pending, so the input has been delivered when they return. Tap and
 * Drag are made of the simpler gestures.
 */
#include "tests/render_support/render_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/register_types.h"

namespace plumbay {
namespace {

void DeliverInput() {
  // One frame runs in any case, and more follow while events are still waiting.
  do {
    EngineTest::RunFrames();
  } while (Input::HasPendingEvents());
}

class ColorMatcher {
 public:
  using is_gtest_matcher = void;

  ColorMatcher(Color32 wanted, int tolerance) : _wanted(wanted), _tolerance(tolerance) {}

  bool MatchAndExplain(Color32 color, std::ostream* /*explanation*/) const {
    // The largest difference of the four channels decides, alpha included. With a tolerance of 3,
    // #fc0300ff is near #ff0000ff, but #fb0000ff is not.
    return std::max({std::abs(color.R - _wanted.R), std::abs(color.G - _wanted.G),
                     std::abs(color.B - _wanted.B), std::abs(color.A - _wanted.A)}) <= _tolerance;
  }
  void DescribeTo(std::ostream* out) const { *out << "is near " << testing::PrintToString(_wanted); }
  void DescribeNegationTo(std::ostream* out) const {
    *out << "is far from " << testing::PrintToString(_wanted);
  }

 private:
  Color32 _wanted;
  int _tolerance;
};

}  // namespace

RenderTest::RenderTest() {
  RegisterRenderTypes();
  UseDevice(ScreenMetrics::Phone());
}

void RenderTest::Restart() {
  EngineTest::Restart();
  // Types come before the window, in the same order as in the constructor.
  RegisterRenderTypes();
  _window->Attach();
}

void RenderTest::UseDevice(const ScreenMetrics& device, Vector2Int windowSize,
                           std::filesystem::path programFolder) {
  UseWindow({.Device = device,
             .CanRotate = device == ScreenMetrics::Tablet(),
             .Size = windowSize,
             .ProgramFolder = std::move(programFolder)});
}

void RenderTest::UseWindow(WindowOptions options) {
  options.IsOffscreen = true;
  _window.emplace(std::move(options));
}

Color32 RenderTest::PixelAt(Vector2 position) {
  const Bitmap picture = Capture();
  // Scales virtual pixels to the picture's: if the screen is 450 wide and the picture 900, an x of
  // 100.3 becomes 200.6 and then 200. A position must lie below the screen's size on both axes,
  // since the size itself gives a pixel past the last.
  const Vector2Int pixel = glm::floor(position / Screen::Size() * Vector2(picture.Width, picture.Height));
  // The bitmap's rows count from the top: in a picture 800 high, the lowest row is 799.
  return picture.At(pixel.x, picture.Height - 1 - pixel.y);
}

void RenderTest::Screenshot(const std::string& name) {
  if (const char* folder = std::getenv("PLUMBAY_SHOTS"))
    SavePng(Capture(), std::filesystem::path(folder) / (name + ".png"));
}

void RenderTest::Press(Vector2 position) {
  Input::PostPress(position);
  DeliverInput();
}

void RenderTest::MoveTo(Vector2 position) {
  Input::PostMove(position);
  DeliverInput();
}

void RenderTest::Release() {
  // Let go where the pointer already is, so a drag ends at its last move.
  Input::PostRelease(Input::PointerPosition());
  DeliverInput();
}

void RenderTest::Tap(Vector2 position) {
  Press(position);
  Release();
}

void RenderTest::Drag(Vector2 from, Vector2 to, int frames) {
  Press(from);
  // Counts from 1 because Press is already at the start; the last step has the fraction 1 and
  // lands on the end. With no frames, the pointer is released where it was pressed.
  for (int frame = 1; frame <= frames; ++frame) MoveTo(Lerp(from, to, static_cast<float>(frame) / frames));
  Release();
}

void RenderTest::Scroll(Vector2 position, Vector2 notches) {
  Input::PostScroll(position, notches);
  DeliverInput();
}

void RenderTest::PressBackKey() {
  Input::PostBackKey();
  DeliverInput();
}

testing::Matcher<Color32> IsColor(Color color, int tolerance) {
  return ColorMatcher(ToColor32(color), tolerance);
}

testing::Matcher<Color32> IsColor(std::string_view hex, int tolerance) {
  return IsColor(Color::Parse(hex).value(), tolerance);
}

void PrintTo(Color32 color, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.R, color.G, color.B, color.A);
}

}  // namespace plumbay
