/*
 * Draws what a camera sees into a texture shown by a raw image, for one render or a span of time.
 * Each start passes through Initialize, which sizes the texture to the image and can refuse; each
 * stop switches off the image and the camera's root together.
 */
#include "modules/ui_elements/graphics/raw_image_utils.h"

#include "engine/render/render_texture.h"

namespace plumbay {

void RawImageUtils::Describe(TypeBuilder<RawImageUtils>& type) {
  type.Base<Behaviour>()
      .OptionalField("rawImage", &RawImageUtils::_rawImage)
      .Field("targetCamera", &RawImageUtils::_targetCamera)
      .Field("targetCameraRoot", &RawImageUtils::_targetCameraRoot)
      .OptionalField("textureScaleFactor", &RawImageUtils::_textureScaleFactor);
}

bool RawImageUtils::Initialize() {
  constexpr int MinSide = 4;
  if (!_rawImage) return false;
  // Fractions are cut off: an image of 121 by 60 at factor 0.5 asks for 60 by 30.
  const Vector2Int size(_rawImage->Rectangle().Size() * _textureScaleFactor);
  if (_textureScaleFactor <= 0 || size.x < MinSide || size.y < MinSide) return false;

  const std::shared_ptr<RenderTexture>& texture = _targetCamera->TargetTexture();
  if (!texture || size != Vector2Int(texture->Width(), texture->Height())) {
    _targetCamera->SetTargetTexture(std::make_shared<RenderTexture>(size.x, size.y));
    _rawImage->SetTexture(_targetCamera->TargetTexture());
  }
  _targetCamera->SetClear(CameraClear::Color);
  _targetCamera->SetBackgroundColor(_targetCamera->BackgroundColor().WithAlpha(0));
  return true;
}

void RawImageUtils::StartRender() {
  if (!Initialize()) return;
  SetShown(true);
  _targetCamera->Render();
}

void RawImageUtils::StopRender() { SetShown(false); }

void RawImageUtils::RenderOneFrame() {
  StartRender();
  StopRender();
}

void RawImageUtils::RenderForSeconds(float seconds, bool isRealtime) {
  StartRender();
  // Ends the timer of an earlier call, which would otherwise stop this one early: 5 seconds asked
  // for, then 5 more after 3, would end at 5 instead of 8.
  StopAllRoutines();
  StartRoutine(StopAfter(seconds, isRealtime));
}

Routine RawImageUtils::StopAfter(float seconds, bool isRealtime) {
  const Wait wait = isRealtime ? RealSeconds(seconds) : Seconds(seconds);
  co_await wait;
  StopRender();
}

void RawImageUtils::SetShown(bool shown) {
  if (_rawImage) _rawImage->Owner().SetActive(shown);
  _targetCameraRoot->SetActive(shown);
}

}  // namespace plumbay
