// Particles inside a screen of the user interface, which draws no world objects: a camera of its own draws
// the effect into a texture with a clear background, and a raw image of the screen, stretched over the
// reference rectangle, shows that texture. The camera draws only while asked to, so an idle screen costs
// nothing; the last timed request decides when drawing stops.
#pragma once

#include "modules/ui_elements/graphics/raw_image_utils.h"

namespace plumbay {

class ParticleSystem;
class RectTransform;

class ParticleMaker : public RawImageUtils {
 public:
  static void Describe(TypeBuilder<ParticleMaker>& type);

  void SetupRawImageAndReferenceRect(const Ref<RawImage>& rawImage, const Ref<RectTransform>& reference);
  // Gives the camera a texture of the reference's size over the factor; false when that is too small or the
  // factor is not positive.
  bool Initialize() override;
  // For one round of the effect and the life of its last particles.
  void RenderForSecondsFromParticles(bool isRealtime);

  const Ref<ParticleSystem>& Particles() const { return _particleSystem; }

 private:
  Ref<RectTransform> _referenceRect;
  Ref<ParticleSystem> _particleSystem;
  float _textureFactor = 0.5F;  // Canvas units per texture pixel: 0.5 gives twice the rectangle's size.
};

}  // namespace plumbay
