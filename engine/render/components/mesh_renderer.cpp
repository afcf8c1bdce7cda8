/*
 * Hands its mesh, if it has one, to the draw list with the owner's transform, and fetches ahead
 * the memory that drawing will need.
 */
#include "engine/render/components/mesh_renderer.h"

namespace plumbay {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  type.Base<Renderer>().OptionalField("mesh", &MeshRenderer::_mesh);
}

void MeshRenderer::Prefetch(Reach reach) const {
  // At this reach `_mesh` is not followed, only its place in memory fetched.
  if (reach == Reach::Itself) return PrefetchSpan(this, &_mesh);
  Renderer::Prefetch(reach);
  if (reach == Reach::Named) {
    if (const Mesh* mesh = _mesh.Prefetch()) mesh->PrefetchLook();
  } else if (const Mesh* mesh = _mesh.Get()) {
    mesh->PrefetchSymbol();
  }
}

void MeshRenderer::Draw(DrawList& list) {
  if (_mesh) list.AddMesh(*_mesh, Owner().LocalToWorld(), {.Surface = DrawnMaterial()}, Order());
}

}  // namespace plumbay
