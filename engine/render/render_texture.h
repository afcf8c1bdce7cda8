// A texture that a camera draws into, with smooth edges and whatever transparency its background leaves.
// Its pixels exist only on the graphics device.
#pragma once

#include "engine/render/texture.h"

namespace plumbay {

class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height) : Texture(width, height, WithoutPixels{}) {}

  // For the device, after drawing into it.
  void MarkRedrawn() { Touch(); }
};

}  // namespace plumbay
