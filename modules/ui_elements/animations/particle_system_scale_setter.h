// Sizes a particle effect for the camera that shows it, and plays its systems together with their faders.
#pragma once

#include "engine/render/components/particle_system.h"
#include "modules/ui_elements/animations/renderer_material_fader.h"

namespace plumbay {

// The straight line through two points, each a camera size and its value.
struct LerpParams {
  static void Describe(TypeBuilder<LerpParams>& type);
  float Evaluate(float camSize) const;

  Vector2 ReferenceA{0, 1};
  Vector2 ReferenceB{1, 1};
};

class ParticleSystemScaleSetter : public Behaviour {
 public:
  // What is not set is left as the system has it.
  struct ParticleSystemLifetimeLerpParams {
    static void Describe(TypeBuilder<ParticleSystemLifetimeLerpParams>& type);
    void EvaluateAndSet(float camSize, float scale) const;

    Ref<ParticleSystem> System;
    std::optional<LerpParams> LifetimeLerpParams;
    std::optional<float> GravityRefValue;  // At a scale of 1.
    std::optional<Vector3> PhoneShapeScale;
    std::optional<Vector3> TabletShapeScale;
    Ref<RendererMaterialFader> Fader;
  };

  static void Describe(TypeBuilder<ParticleSystemScaleSetter>& type);

  std::vector<Ref<ParticleSystem>> ParticleSystems() const;
  void Setup(float cameraSize);
  // Without a restart, what is playing plays on and what is paused resumes.
  void PlayParticles(bool withRestart);
  void PauseParticles();
  void UnPauseParticles();
  void StopParticles();

 private:
  Ref<SceneObject> _rootTransformForScale;
  LerpParams _scaleParams;
  std::vector<ParticleSystemLifetimeLerpParams> _particleSystems;
};

}  // namespace plumbay
