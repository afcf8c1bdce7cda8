// The frame loop's clock, in seconds. It stands still during a frame. Doubles, because some waits last days.
#pragma once

#include <cstdint>

namespace plumbay::Time {

// Game time, which runs at Scale() times the speed of real time.
double Now();
float Delta();

double RealNow();
float RealDelta();

float Scale();
void SetScale(float scale);

// The number of the frame under way, from 1.
std::int64_t FrameCount();

// Game seconds between fixed steps: Phase::FixedStep runs once for each whole step that game time has passed,
// so several times in a long frame and in none of a short one. 0.02 unless set.
float FixedStep();
void SetFixedStep(float seconds);
int FixedStepsThisFrame();

// Only the frame loop calls this.
void Advance(double realSeconds);

}  // namespace plumbay::Time
