/*
 * Checks a sprite's layout when it is made, and maps points of it to texture coordinates.
 */
#include "engine/render/sprite.h"

#include <stdexcept>

namespace plumbay {

Sprite::Sprite(std::shared_ptr<Texture> texture, const SpriteLayout& layout)
    : _texture(std::move(texture)), _layout(layout) {
  if (!_texture) throw std::invalid_argument("A sprite needs a texture");
  // Written so that NaN fails too.
  if (!(_layout.PixelsPerUnit > 0))
    throw std::invalid_argument("A sprite's pixels per unit must be positive");
  if (_layout.Area.IsEmpty()) _layout.Area = {0, 0, _texture->Width(), _texture->Height()};
}

Vector2 Sprite::Uv(Vector2 share) const {
  // Rows count from the top: share.y 0 gives Area.Y + Height.
  const Vector2 pixel = Vector2(_layout.Area.X, _layout.Area.Y) + Vector2(share.x, 1 - share.y) * Size();
  return pixel / Vector2(_texture->Width(), _texture->Height());
}

}  // namespace plumbay
