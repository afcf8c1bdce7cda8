#include "engine/render/components/mesh_renderer.h"

namespace plumbay {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  type.Base<Renderer>().OptionalField("mesh", &MeshRenderer::_mesh);
}

void MeshRenderer::Draw(DrawList& list) {
  if (_mesh) list.AddMesh(*_mesh, Owner().LocalToWorld(), {.Surface = DrawnMaterial()}, Order());
}

}  // namespace plumbay
