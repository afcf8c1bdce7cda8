/*
 * Keeps the material that a renderer draws with: the assigned one, or a private copy that takes
 * precedence once made. Assigning another drops the copy, so the next request clones from the new
 * one.
 */
#include "engine/render/components/renderer.h"

#include "engine/render/mesh.h"

namespace plumbay {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
  type.Base<Component>()
      .OptionalField("material", &Renderer::_shared)
      .Field("sortingOrder", &Renderer::_sortingOrder);
}

void Renderer::SetMaterial(Ref<Material> material) {
  // Without this, assigning the renderer's own copy back would make it the shared material, and
  // the next OwnMaterial would clone it again.
  if (_own && material == _own.get()) return;
  _shared = std::move(material);
  _own = nullptr;
}

Ref<Material> Renderer::OwnMaterial() {
  if (!_own) _own = _shared ? _shared->Clone() : std::make_shared<Material>();
  return _own;
}

void Renderer::Prefetch(Reach reach) const {
  switch (reach) {
    case Reach::Itself:
      PrefetchSpan(static_cast<const Component*>(this), &_sortingOrder);
      break;
    case Reach::Named:
      Owner().PrefetchPlacement();
      if (const Material* material = _own ? _own.get() : _shared.Prefetch()) material->PrefetchLook();
      break;
    case Reach::NamedByThose:
      if (const Material* material = DrawnMaterial()) material->PrefetchTexture();
      break;
  }
}

Bounds Renderer::WorldBounds() const { return Transformed(LocalBounds(), Owner().LocalToWorld()); }

}  // namespace plumbay
