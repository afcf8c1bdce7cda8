/*
 * Draws one sprite as a textured quad whose corners span the local bounds, so what is drawn and
 * what WorldBounds reports agree.
 */
#include "engine/render/components/sprite_renderer.h"

#include <array>

namespace plumbay {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
  type.Base<Renderer>()
      .OptionalField("sprite", &SpriteRenderer::_sprite)
      .Field("color", &SpriteRenderer::_color)
      .Field("size", &SpriteRenderer::_size);
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!_sprite || !list.BeginGroup(Order())) return;
  const Bounds bounds = LocalBounds();
  std::array<Vertex, 4> quad;
  for (size_t i = 0; i < quad.size(); ++i) {
    quad[i] = {.Position = bounds.min + bounds.Size() * Vector3(QuadCorners[i], 0),
               .Uv = _sprite->Uv(QuadCorners[i])};
  }
  list.AddQuads(quad, Owner().LocalToWorld(), {_sprite->GetTexture().get(), DrawnMaterial(), _color});
}

Bounds SpriteRenderer::LocalBounds() const {
  if (!_sprite) return {};
  // A 200 by 100 pixel sprite at 100 pixels per unit is 2 by 1 units; with its pivot at (0.5, 0)
  // it spans (-1, 0) to (1, 1).
  const Vector2 size = _size.value_or(_sprite->Size() / _sprite->PixelsPerUnit());
  return {Vector3(-_sprite->Pivot() * size, 0), Vector3((1.0f - _sprite->Pivot()) * size, 0)};
}

}  // namespace plumbay
