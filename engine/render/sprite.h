// A picture as the scene uses it: an area of a texture, with a size in units, a pivot and slice borders.
//
// "art/panel.png" loads as a Sprite or as its Texture, with the options in "art/panel.meta" if there is one:
//   {"border": [left, bottom, right, top], "pivot": [0.5, 0.5], "pixelsPerUnit": 100,
//    "filter": "Mipmapped", "wrap": "Clamp"}
#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace plumbay {

// In pixels of the texture.
struct SpriteBorder {
  float Left = 0;
  float Bottom = 0;
  float Right = 0;
  float Top = 0;

  bool operator==(const SpriteBorder&) const = default;
};

struct SpriteLayout {
  PixelRect Area;  // Empty means the whole texture.
  Vector2 Pivot{0.5f, 0.5f};
  float PixelsPerUnit = 100;
  SpriteBorder Border;
};

class Sprite : public Asset {
 public:
  explicit Sprite(std::shared_ptr<Texture> texture, const SpriteLayout& layout = {});

  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  // In pixels.
  Vector2 Size() const { return {_layout.Area.Width, _layout.Area.Height}; }
  Vector2 Pivot() const { return _layout.Pivot; }
  float PixelsPerUnit() const { return _layout.PixelsPerUnit; }
  const SpriteBorder& Border() const { return _layout.Border; }

  // The texture coordinates of a point of the sprite, from (0, 0) at its bottom left to (1, 1) at its top
  // right.
  Vector2 Uv(Vector2 share) const;

  std::vector<Object*> SubAssets() override { return {_texture.get()}; }

 private:
  std::shared_ptr<Texture> _texture;
  SpriteLayout _layout;
};

}  // namespace plumbay
