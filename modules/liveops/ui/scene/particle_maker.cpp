/*
 * Sizes a raw image to a reference rectangle and sets its texture scale before the base class
 * renders the particles into it. The image and the rectangle must be set before Initialize, which
 * returns false without them.
 */
#include "modules/liveops/ui/scene/particle_maker.h"

#include <algorithm>

#include "engine/render/components/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "modules/core/screen/screen_utils.h"

namespace plumbay {

void ParticleMaker::Describe(TypeBuilder<ParticleMaker>& type) {
  using Self = ParticleMaker;
  type.Base<RawImageUtils>()
      .OptionalField("referenceRect", &Self::_referenceRect)
      .Field("particleSystem", &Self::_particleSystem)
      .OptionalField("textureFactor", &Self::_textureFactor);
}

void ParticleMaker::SetupRawImageAndReferenceRect(const Ref<RawImage>& rawImage,
                                                  const Ref<RectTransform>& reference) {
  SetRawImage(rawImage);
  _referenceRect = reference;
}

bool ParticleMaker::Initialize() {
  const Ref<RawImage>& image = GetRawImage();
  if (_textureFactor <= 0 || !_referenceRect || !image) return false;
  Vector2 size = _referenceRect->Size();
  if (ScreenUtils::IsTablet()) {
    // A square that covers the screen whichever way the tablet is held.
    size = Vector2(std::max(size.x, size.y));
  }
  const Ref<RectTransform> rect = image->GetComponent<RectTransform>();
  // With both anchors at one point, the size delta is the image's full size.
  rect->SetAnchors({Vector2(0.5F), Vector2(0.5F)});
  rect->SetSizeDelta(size);
  // The factor divides the resolution: 2 gives a scale of 0.5.
  SetTextureScaleFactor(1 / _textureFactor);
  return RawImageUtils::Initialize();
}

void ParticleMaker::RenderForSecondsFromParticles(bool isRealtime) {
  // A particle born at the very end still lives out its time: 2 seconds plus a lifetime of 1.5
  // renders for 3.5.
  RenderForSeconds(_particleSystem->Duration() + _particleSystem->StartLifetime(), isRealtime);
}

}  // namespace plumbay
