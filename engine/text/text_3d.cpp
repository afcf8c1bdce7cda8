/*
 * Draws a text block as quads placed by its object's transform. The mesh comes from TextBlock,
 * which keeps it between frames, and the colour's alpha is applied apart from it.
 */
#include "engine/text/text_3d.h"

namespace plumbay {

void Text3D::Describe(TypeBuilder<Text3D>& type) {
  type.Base<Component>()
      .Base<TextBlock>()
      .Field("color", &Text3D::_color)
      .Field("size", &Text3D::_size)
      .Field("sortingOrder", &Text3D::_sortingOrder)
      .OptionalField("hiddenByMeshes", &Text3D::_isHiddenByMeshes)
      .OptionalField("material", &Text3D::_material);
}

void Text3D::Prefetch(Reach reach) const {
  // The first stage fetches the component's own memory, from its base to its last field; the
  // second reads those fields to reach what they point to.
  if (reach == Reach::Itself) {
    PrefetchSpan(static_cast<const Component*>(this), &_material);
  } else if (reach == Reach::Named) {
    Owner().PrefetchPlacement();
    PrefetchMesh();
    _material.Prefetch();
  }
}

void Text3D::Draw(DrawList& list) {
  if (_color.a <= 0 || GetText().empty()) return;
  // Asked before Mesh(), so a group that the list declines costs no layout.
  if (!list.BeginGroup({.Layer = Owner().Layer(),
                        .SortingOrder = _sortingOrder,
                        .Position = Owner().Position(),
                        .IsHiddenByMeshes = _isHiddenByMeshes}))
    return;
  // Alpha goes in as a tint, so that a fade does not rebuild the mesh.
  const TextMesh& mesh = Mesh(_color.WithAlpha(1));
  const Material* material = _material ? _material.Get() : TextMaterial().get();
  list.AddQuads(mesh.Quads, Owner().LocalToWorld(),
                {mesh.Page.get(), material, Color::White().WithAlpha(_color.a)});
}

}  // namespace plumbay
