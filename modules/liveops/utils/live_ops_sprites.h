// Pictures made from the bytes of a downloaded pack: encoded images (PNG, JPEG) or PVR containers, whose
// blocks go to the driver as they are. The caller owns what is made; a sprite owns its texture, so letting
// go of the sprite frees both.
#pragma once

#include <memory>

#include "engine/base/files.h"
#include "engine/render/texture.h"

namespace plumbay {

class Sprite;

namespace LiveOpsUtils {

// Null for bytes whose headers are damaged.
std::shared_ptr<Texture> ToTexture(ByteSpan bytes);
// Null, with a line in the log, for anything the container or the driver refuses.
std::shared_ptr<Texture> ToTexturePvr(ByteSpan bytes, TextureFilter filterMode);
// Over the whole texture, pivot in the centre; null when no texture results.
std::unique_ptr<Sprite> ToSprite(ByteSpan bytes, bool isPvr, float pixelsPerUnit);
std::unique_ptr<Sprite> ToSprite(std::shared_ptr<Texture> texture, float pixelsPerUnit);

}  // namespace LiveOpsUtils
}  // namespace plumbay
