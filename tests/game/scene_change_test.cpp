#include "engine/assets/scenes.h"
#include "engine/render/window.h"
#include "tests/whole_game_support/game_test.h"

namespace plumbay {
namespace {

constexpr int FramesAfter = 30;  // Of the next screen's fade, once it takes input.
constexpr int Dark = 24;         // The brightest channel of a pixel that reads as black.

// A share of black pixels; nothing drawn reads back as black too.
float DarkShare(const Bitmap& picture) {
  size_t dark = 0;
  for (size_t i = 0; i < picture.Rgba.size(); i += 4)
    dark += std::max({picture.Rgba[i], picture.Rgba[i + 1], picture.Rgba[i + 2]}) < Dark;
  const size_t pixels = picture.Rgba.size() / 4;
  return static_cast<float>(dark) / static_cast<float>(pixels);
}

using SceneChangeTest = GameTest;

// Every frame that the window shows, from the tap until the next screen has faded in, has the game on it.
TEST_F(SceneChangeTest, NoFrameOfAChangeOfSceneIsBlackOrEmpty) {
  Against = Opponent::None;
  LaunchToMenu();
  // Wider than the phone, so that what fills the window beside it is seen as well.
  Window::Attached()->Resize({700, 922});
  const struct {
    const char* change;
    std::function<void()> before;
    const char* button;
    std::string screen;
  } changes[] = {
      {"menu to level", [] {}, "play", "game_screen"},
      {"level to menu", [] {}, "back", "main_screen"},
      {"won level to the next",
       [&] {
         PressPlay();
         Player.Autoplay();
         Player.Await("win_screen");
       },
       "next", "game_screen"},
  };
  for (const auto& [change, before, button, screen] : changes) {
    SCOPED_TRACE(change);
    before();
    int loads = 0, frames = 0, after = 0;
    const Connection counter = Scenes::Loaded().Connect([&](int) { ++loads; });
    Player.Tap(button);
    Player.WaitFor(screen, [&] {
      ++frames;
      const float dark = DarkShare(Window::Attached()->CaptureWindow());
      EXPECT_LT(dark, 0.05f) << "frame " << frames;
      return Driver::TakesInput(screen) && ++after > FramesAfter;
    });
    EXPECT_EQ(loads, 1) << "The frames are those of a change of scene";
  }
}

}  // namespace
}  // namespace plumbay
