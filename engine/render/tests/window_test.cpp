#include <SDL.h>

#include "engine/platform/application.h"
#include "engine/render/run_loop.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

class WindowTest : public RenderTest {
 protected:
  void Send(SDL_Event event) {
    GetWindow().PollEvents();
    SDL_PushEvent(&event);
    GetWindow().PollEvents();
    RunFrames();
  }
  void Click(int x, int y) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
  }
  void Tell(Uint8 kind) { Send({.window = {.type = SDL_WINDOWEVENT, .event = kind}}); }
};

TEST_F(WindowTest, TheMouseIsAFingerOnTheVirtualScreenAndEscapeIsBack) {
  GetWindow().Resize({1000, 780});  // The phone is a third of its size, between bars 320 wide.
  Click(100, 100);
  EXPECT_FALSE(Input::IsPointerHeld());
  Click(320 + 100, 80);
  EXPECT_TRUE(Input::IsPointerHeld());
  EXPECT_LT(glm::distance(Input::PointerPosition(), Vector2(301.5f, 2098.5f)), 0.1f);

  Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_TRUE(Input::WasBackKeyPressed());
  Send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_FALSE(Input::WasBackKeyPressed());
}

TEST_F(WindowTest, ATabletTurnsWithTheWindowIfTheGameAllows) {
  UseDevice(ScreenMetrics::Tablet(), {800, 600});
  EXPECT_EQ(Screen::Size(), Vector2(2048, 1536));
  EXPECT_EQ(Capture().Width, 800);

  Screen::SetOrientation(ScreenOrientation::Portrait);
  GetWindow().PollEvents();
  EXPECT_EQ(Screen::Size(), Vector2(1536, 2048));
  EXPECT_EQ(Capture().Width, 450);
}

TEST_F(WindowTest, ChangesOfFocusAndPauseReachTheGameOnce) {
  std::vector<std::string> heard;
  const Connection focus =
      FrameLoop::FocusChanged().Connect([&](bool on) { heard.push_back(on ? "focus" : "blur"); });
  const Connection pause =
      FrameLoop::PauseChanged().Connect([&](bool on) { heard.push_back(on ? "pause" : "resume"); });
  Click(100, 100);
  for (const Uint8 kind :
       {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
        SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    Tell(kind);
  }
  EXPECT_THAT(heard, testing::ElementsAre("blur", "pause", "resume", "focus"));
  EXPECT_FALSE(Input::IsPointerHeld());
}

TEST_F(WindowTest, TheLoopRunsUntilTheWindowIsClosed) {
  const Connection closer = FrameLoop::On(Phase::End).Connect([] {
    SDL_Event quit{.type = SDL_QUIT};
    if (Time::FrameCount() == 3) SDL_PushEvent(&quit);
  });
  RunLoop(GetWindow());
  EXPECT_EQ(Time::FrameCount(), 4);
  EXPECT_TRUE(GetWindow().Draw().Area.IsEmpty()) << "The loop has drawn the picture";
}

TEST(WindowDeathTest, WithoutADisplayThereIsOneSentence) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto open = [] {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    setenv("XDG_RUNTIME_DIR", "/nonexistent", 1);
    try {
      const Window window({});
    } catch (const WindowError& error) {
      std::fputs(error.what(), stderr);
      std::_Exit(1);
    }
  };
  EXPECT_EXIT(open(), testing::ExitedWithCode(1), "There is no display to open a window on");
}

}  // namespace
}  // namespace plumbay
