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
};

}  // namespace

double Now() { return Global<FrameClock>().now; }
float Delta() { return Global<FrameClock>().delta; }
double RealNow() { return Global<FrameClock>().realNow; }
float RealDelta() { return Global<FrameClock>().realDelta; }
float Scale() { return Global<FrameClock>().scale; }
void SetScale(float scale) { Global<FrameClock>().scale = std::max(scale, 0.0f); }
std::int64_t FrameCount() { return Global<FrameClock>().frame; }

void Advance(double realSeconds) {
  auto& clock = Global<FrameClock>();
  clock.realNow += realSeconds;
  clock.now += realSeconds * clock.scale;
  clock.realDelta = static_cast<float>(realSeconds);
  clock.delta = static_cast<float>(realSeconds * clock.scale);
  ++clock.frame;
}

}  // namespace plumbay::Time
