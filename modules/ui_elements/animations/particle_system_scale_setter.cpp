/*
 * Fits a particle effect to a camera size and drives its systems as one group. Setup derives one
 * scale from the camera size, applies it to the root, and then adjusts each system's lifetime,
 * gravity and shape. The play, pause and stop methods walk the same entries and pass each change
 * on to the entry's fader, if it has one.
 */
#include "modules/ui_elements/animations/particle_system_scale_setter.h"

#include "modules/core/screen/screen_utils.h"

namespace plumbay {

namespace {

using Entry = ParticleSystemScaleSetter::ParticleSystemLifetimeLerpParams;

// Clear removes the particles still alive after Stop, so the effect begins empty, with its fade
// starting over.
void Restart(const Entry& entry) {
  entry.System->Stop();
  entry.System->Clear();
  entry.System->Play();
  if (entry.Fader) entry.Fader->RestartFadeAnimation();
}

void Resume(const Entry& entry) {
  // Systems that are playing or stopped are left alone, so their faders are not resumed either.
  if (!entry.System->IsPaused()) return;
  entry.System->Play();
  if (entry.Fader) entry.Fader->UnPauseFadeAnimation();
}

}  // namespace

void LerpParams::Describe(TypeBuilder<LerpParams>& type) {
  type.Field("a", &LerpParams::ReferenceA).Field("b", &LerpParams::ReferenceB);
}

float LerpParams::Evaluate(float camSize) const {
  const Vector2 span = ReferenceB - ReferenceA;
  // Equal camera sizes would divide by zero, so the first value is used. Sizes outside the points
  // are extrapolated, not clamped: with (5, 1) and (10, 2), size 7.5 gives 1.5 and size 15 gives
  // 3.
  return span.x == 0 ? ReferenceA.y : ReferenceA.y + (camSize - ReferenceA.x) / span.x * span.y;
}

void Entry::Describe(TypeBuilder<Entry>& type) {
  type.Field("system", &Entry::System)
      .Field("lifetime", &Entry::LifetimeLerpParams)
      .Field("gravity", &Entry::GravityRefValue)
      .Field("phoneShapeScale", &Entry::PhoneShapeScale)
      .Field("tabletShapeScale", &Entry::TabletShapeScale)
      .OptionalField("fader", &Entry::Fader);
}

void Entry::EvaluateAndSet(float camSize, float scale) const {
  if (LifetimeLerpParams) System->SetStartLifetime(LifetimeLerpParams->Evaluate(camSize));
  // Computed from the reference value and not from the system's current gravity, so repeated calls
  // don't compound: 0.5 at scale 2 gives 1 each time.
  if (GravityRefValue) System->SetGravityModifier(*GravityRefValue * scale);
  // Only the present device's entry counts; if it is unset, the other one is not used instead.
  const std::optional<Vector3>& shapeScale = ScreenUtils::IsTablet() ? TabletShapeScale : PhoneShapeScale;
  if (shapeScale) System->SetShapeScale(*shapeScale);
}

void ParticleSystemScaleSetter::Describe(TypeBuilder<ParticleSystemScaleSetter>& type) {
  type.Base<Behaviour>()
      .Field("root", &ParticleSystemScaleSetter::_rootTransformForScale)
      .Field("scale", &ParticleSystemScaleSetter::_scaleParams)
      .Field("systems", &ParticleSystemScaleSetter::_particleSystems);
}

std::vector<Ref<ParticleSystem>> ParticleSystemScaleSetter::ParticleSystems() const {
  std::vector<Ref<ParticleSystem>> systems;
  for (const Entry& entry : _particleSystems) systems.push_back(entry.System);
  return systems;
}

void ParticleSystemScaleSetter::Setup(float cameraSize) {
  const float scale = _scaleParams.Evaluate(cameraSize);
  _rootTransformForScale->SetLocalScale(Vector3(scale));
  for (const Entry& entry : _particleSystems) entry.EvaluateAndSet(cameraSize, scale);
}

void ParticleSystemScaleSetter::PlayParticles(bool withRestart) {
  for (const Entry& entry : _particleSystems) {
    // A stopped system has nothing to resume, so it starts afresh even without a restart being
    // asked for.
    if (withRestart || entry.System->IsStopped()) {
      Restart(entry);
    } else {
      Resume(entry);
    }
  }
}

void ParticleSystemScaleSetter::PauseParticles() {
  for (const Entry& entry : _particleSystems) {
    entry.System->Pause();
    if (entry.Fader) entry.Fader->PauseFadeAnimation();
  }
}

void ParticleSystemScaleSetter::UnPauseParticles() {
  for (const Entry& entry : _particleSystems) Resume(entry);
}

void ParticleSystemScaleSetter::StopParticles() {
  for (const Entry& entry : _particleSystems) {
    // Skips the fader as well, so stopping twice does not stop its fade a second time.
    if (entry.System->IsStopped()) continue;
    entry.System->Stop();
    entry.System->Clear();
    if (entry.Fader) entry.Fader->StopFadeAnimation();
  }
}

}  // namespace plumbay
