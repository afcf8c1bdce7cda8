// A sprite in the world, flat in its object's x-y plane and placed by its pivot.
#pragma once

#include <optional>

#include "engine/render/components/renderer.h"
#include "engine/render/sprite.h"

namespace plumbay {

class SpriteRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<SpriteRenderer>& type);

  const Ref<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(Ref<Sprite> sprite) { _sprite = std::move(sprite); }

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

 private:
  void Draw(DrawList& list) override;
  Bounds LocalBounds() const override;

  Ref<Sprite> _sprite;
  Color _color;
  std::optional<Vector2> _size;  // In units; without it, the sprite's pixels per unit decide.
};

}  // namespace plumbay
