// The confetti of a won day and of a month's cup: it falls at full strength for a while, then fades frame by
// frame through its material's alpha, and is closed once it is gone. A fade that starts from a half-faded
// material takes the share of its time that is left.
#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace plumbay {

class ParticleSystem;

namespace DailyChallengeConfetti {

// Seconds of the celebration's confetti at full strength, and of its fade.
inline constexpr float PauseSeconds = 3.5F;
inline constexpr float FadeSeconds = 1;

// Without confetti the alpha reads 1 and setting it does nothing.
void SetAlpha(const Ref<ParticleSystem>& confetti, float alpha);
float Alpha(const Ref<ParticleSystem>& confetti);

// Waits `pause`, fades over `duration`, then calls `onComplete`.
Routine Fade(Ref<ParticleSystem> confetti, float pause, float duration, Action onComplete);

}  // namespace DailyChallengeConfetti
}  // namespace plumbay
