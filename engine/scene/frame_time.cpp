/*
 * Keeps game time and real time in one global FrameClock, moved once a frame by Advance, which
 * also works out how many fixed steps the frame owes.
 */
#include "engine/scene/frame_time.h"

#include <algorithm>

#include "engine/base/global.h"

namespace plumbay::Time {
namespace {

struct FrameClock {
  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  std::int64_t frame = 0;
  float fixedStep = 0.02f;
  double fixedBacklog = 0;  // Game seconds not yet stepped.
  int fixedSteps = 0;
};

// A frame after a long stall catches up this much at most, so that the steps cannot take ever longer.
constexpr double MaxFixedCatchUpSeconds = 1.0 / 3;

}  // namespace

double Now() { return Global<FrameClock>().now; }
float Delta() { return Global<FrameClock>().delta; }
double RealNow() { return Global<FrameClock>().realNow; }
float RealDelta() { return Global<FrameClock>().realDelta; }
float Scale() { return Global<FrameClock>().scale; }
// A negative scale becomes 0, which stops game time instead of turning it back.
void SetScale(float scale) { Global<FrameClock>().scale = std::max(scale, 0.0f); }
std::int64_t FrameCount() { return Global<FrameClock>().frame; }

float FixedStep() { return Global<FrameClock>().fixedStep; }
void SetFixedStep(float seconds) {
  // Zero or less is ignored, because Advance divides by the step.
  if (seconds > 0) Global<FrameClock>().fixedStep = seconds;
}
int FixedStepsThisFrame() { return Global<FrameClock>().fixedSteps; }

void Advance(double realSeconds) {
  auto& clock = Global<FrameClock>();
  clock.realNow += realSeconds;
  clock.now += realSeconds * clock.scale;
  clock.realDelta = static_cast<float>(realSeconds);
  clock.delta = static_cast<float>(realSeconds * clock.scale);
  ++clock.frame;
  // With steps of 0.02 and no backlog, a frame of 0.05 game seconds gives 2 steps and leaves about
  // 0.01 for the next; a stall of 2 seconds counts as a third of one and gives 16.
  clock.fixedBacklog += std::min(static_cast<double>(clock.delta), MaxFixedCatchUpSeconds);
  clock.fixedSteps = static_cast<int>(clock.fixedBacklog / clock.fixedStep);
  clock.fixedBacklog -= clock.fixedSteps * static_cast<double>(clock.fixedStep);
}

}  // namespace plumbay::Time
