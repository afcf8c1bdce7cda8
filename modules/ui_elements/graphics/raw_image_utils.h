// Shows what a camera sees in a raw image, over a clear background: once, or for a while.
#pragma once

#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"

namespace plumbay {

class RawImageUtils : public Behaviour {
 public:
  static void Describe(TypeBuilder<RawImageUtils>& type);

  // Gives the camera a texture of the image's size. False if that would be too small.
  virtual bool Initialize();
  void StartRender();
  void StopRender();
  void RenderOneFrame();
  // A second call starts the wait afresh.
  void RenderForSeconds(float seconds, bool isRealtime);

  const Ref<RawImage>& GetRawImage() const { return _rawImage; }
  void SetRawImage(const Ref<RawImage>& rawImage) { _rawImage = rawImage; }
  bool IsRendering() const { return _rawImage && _rawImage->Owner().IsActiveSelf(); }

 protected:
  void SetTextureScaleFactor(float factor) { _textureScaleFactor = factor; }

 private:
  Routine StopAfter(float seconds, bool isRealtime);
  void SetShown(bool shown);

  Ref<RawImage> _rawImage;  // Set by the template, or by the screen that shows it.
  Ref<Camera> _targetCamera;
  Ref<SceneObject> _targetCameraRoot;
  float _textureScaleFactor = 1;  // Pixels to a canvas unit.
};

}  // namespace plumbay
