// Holds a mesh and draws it. With an opaque material it hides what is behind it; with any other it is sorted
// among the transparent things.
#pragma once

#include "engine/render/components/renderer.h"
#include "engine/render/mesh.h"

namespace plumbay {

class MeshRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& type);

  const Ref<Mesh>& GetMesh() const { return _mesh; }
  void SetMesh(Ref<Mesh> mesh) { _mesh = std::move(mesh); }

 private:
  void Draw(DrawList& list) override;
  Bounds LocalBounds() const override { return _mesh ? _mesh->LocalBounds() : Bounds{}; }
  void Prefetch(Reach reach) const override;

  Ref<Mesh> _mesh;
};

}  // namespace plumbay
