/*
 * Fades the confetti by writing the alpha of the particle system's own material frame by frame, so
 * the starting alpha decides how long the fade lasts.
 */
#include "modules/dailychallenge/ui/daily_challenge_confetti.h"

#include "engine/render/components/particle_system.h"
#include "engine/render/material.h"
#include "engine/scene/frame_time.h"

namespace plumbay::DailyChallengeConfetti {

void SetAlpha(const Ref<ParticleSystem>& confetti, float alpha) {
  if (confetti) confetti->OwnMaterial()->SetAlpha(alpha);
}

float Alpha(const Ref<ParticleSystem>& confetti) { return confetti ? confetti->OwnMaterial()->Alpha() : 1; }

Routine Fade(Ref<ParticleSystem> confetti, float pause, float duration, Action onComplete) {
  // A material at alpha 0.5 with a duration of 2 fades for 1 second; a zero duration skips the
  // loop and its division.
  float left = Alpha(confetti) * duration;
  co_await Seconds(pause);
  while (duration > 0 && left >= 0) {
    SetAlpha(confetti, left / duration);
    left -= Time::Delta();
    co_await NextFrame();
  }
  if (onComplete) onComplete();
}

}  // namespace plumbay::DailyChallengeConfetti
