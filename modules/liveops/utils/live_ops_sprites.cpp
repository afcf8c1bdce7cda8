/*
 * Turns image bytes into textures and sprites, with null as the answer when no texture could be
 * made.
 */
#include "modules/liveops/utils/live_ops_sprites.h"

#include <exception>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "modules/core_graphics/pvr_image.h"

namespace plumbay::LiveOpsUtils {

std::shared_ptr<Texture> ToTexture(ByteSpan bytes) { return Texture::Decode(bytes); }

std::shared_ptr<Texture> ToTexturePvr(ByteSpan bytes, TextureFilter filterMode) {
  // An exception from reading or loading the PVR data ends here: it is logged and becomes null, so
  // callers have just one kind of failure to handle.
  try {
    std::shared_ptr<Texture> texture =
        PVRTextureExtensions::LoadIntoTexture(PVRImage(Bytes(bytes.begin(), bytes.end())));
    if (texture) texture->SetFilter(filterMode);
    return texture;
  } catch (const std::exception& error) {
    Log::Error(Format("[LiveOpsUtils] ToTexturePvr: {0}", error.what()));
    return nullptr;
  }
}

std::unique_ptr<Sprite> ToSprite(ByteSpan bytes, bool isPvr, float pixelsPerUnit) {
  std::shared_ptr<Texture> texture = isPvr ? ToTexturePvr(bytes, TextureFilter::Bilinear) : ToTexture(bytes);
  // Stops a failed decode from either path, as the overload below builds its sprite without
  // testing the texture.
  if (!texture) return nullptr;
  return ToSprite(std::move(texture), pixelsPerUnit);
}

std::unique_ptr<Sprite> ToSprite(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
  return std::make_unique<Sprite>(std::move(texture), SpriteLayout{.PixelsPerUnit = pixelsPerUnit});
}

}  // namespace plumbay::LiveOpsUtils
