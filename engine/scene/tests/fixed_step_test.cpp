/*
 * Checks, through letters that a fixed-step callback and an update hook append to one string, how
 * many steps a frame runs and that they come before its update.
 */
#include "engine/scene/frame_time.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

class Updated : public Behaviour {
 public:
  std::string* Said = nullptr;

 private:
  void OnUpdate() override { *Said += 'u'; }
};

using FixedStepTest = EngineTest;

TEST_F(FixedStepTest, StepsCatchUpInWholeStepsBeforeTheUpdatesAndStopWithTheGame) {
  Time::SetFixedStep(0.25f);
  std::string said;
  const Connection stepping = FrameLoop::On(Phase::FixedStep).Connect([&] { said += 'f'; });
  SceneObject::Create("Updated")->AddComponent<Updated>()->Said = &said;
  // The long frame catches up a third of a second at most.
  for (const double seconds : {0.125, 0.3125, 0.3125, 2.0}) {
    // With steps of 0.25, 0.125 makes none, 0.4375 makes one and leaves 0.1875, 0.5 makes two, and
    // 2.0, cut to a third, makes one.
    FrameLoop::RunFrame(seconds);
    said += ' ';
  }
  EXPECT_EQ(said, "u fu ffu fu ");
  said.clear();
  Time::SetScale(0);
  FrameLoop::RunFrame(1);
  EXPECT_EQ(said, "u");
}

}  // namespace
}  // namespace plumbay
