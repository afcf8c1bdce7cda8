// For pictures made from downloaded data. Their maker owns the sprite and the sprite owns its texture, so
// letting go of the sprite frees both.
#pragma once

#include <memory>

#include "engine/ui/graphics/image.h"

namespace plumbay::ImageExt {

// Takes `ownedSprite` off the image, if that still exists, and frees it with its texture.
inline void DestroySprite(const Ref<Image>& image, std::shared_ptr<Sprite>& ownedSprite) {
  if (image) image->SetSprite(nullptr);
  ownedSprite.reset();
}

}  // namespace plumbay::ImageExt
