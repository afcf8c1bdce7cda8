/*
 * Whole scripts go through RunScript, and the tests look at what follows from them: the game
 * clock, the screen's shape, the saved picture or the message thrown. Each Run has a driver of its
 * own and drops whatever the commands print.
 */
#include "tools/drive/script.h"

#include <sstream>

#include "engine/input/input.h"
#include "tests/render_support/render_test.h"
#include "tools/drive/driver.h"

namespace plumbay {
namespace {

using namespace testing;

class ScriptTest : public RenderTest {
 protected:
  void Run(const std::string& text) {
    std::istringstream script(text);
    std::ostringstream out;
    Driver driver;
    RunScript(driver, script, out);
  }
};

TEST_F(ScriptTest, RunsItsLinesOnGameTime) {
  Run("# A comment\n\nwait 600  # Ten minutes\nshot " + (Folder() / "a.png").string());
  EXPECT_NEAR(Time::Now(), 600, FrameSeconds);
  EXPECT_TRUE(std::filesystem::exists(Folder() / "a.png"));
}

TEST_F(ScriptTest, AWiderWindowTurnsTheTabletAndIsShotAtItsSize) {
  UseDevice(ScreenMetrics::Tablet());
  Run("window 800 600\nshot " + (Folder() / "a.png").string());
  EXPECT_GT(Screen::Width(), Screen::Height());
  const Bitmap shot = DecodeImage(ReadFile(Folder() / "a.png").value());
  EXPECT_EQ(shot.Width, 800);
  EXPECT_EQ(shot.Height, 600);
  Run("window 600 800");
  EXPECT_LT(Screen::Width(), Screen::Height());
}

TEST_F(ScriptTest, NamesTheLineThatFailed) {
  for (const auto& [line, reason] : {std::pair{"jump", "no such command"},
                                     {"wait", "wait SECONDS"},
                                     {"wait long", "not a number"},
                                     {"window 0 600", "1 to 4096 pixels"},
                                     {"tap play", "Nothing visible"}}) {
    const std::string script = std::string("wait 1\n") + line;
    EXPECT_THAT([&] { Run(script); },
                ThrowsMessage<DriveError>(AllOf(StartsWith("Line 2"), HasSubstr(reason))));
  }
}

TEST_F(ScriptTest, AnExceptionInTheGameFailsTheLine) {
  // The handler throws only in a frame that sees the back key. The first wait therefore passes,
  // "back" takes the blame, and the third line is never reached.
  const Connection failing = FrameLoop::On(Phase::Update).Connect([] {
    if (Input::WasBackKeyPressed()) throw std::logic_error("a fault");
  });
  EXPECT_THAT([&] { Run("wait 1\nback\nwait 1"); }, ThrowsMessage<DriveError>(StartsWith("Line 2")));
  EXPECT_THAT(TakeExceptions(), SizeIs(1));
}

}  // namespace
}  // namespace plumbay
