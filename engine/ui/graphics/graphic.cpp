/*
 * Keeps a mesh and rebuilds it only when asked for: setters mark it dirty, and the next GetMesh
 * refills it through PopulateMesh, lets the enabled effects rewrite it and gives it a new
 * revision. Changing the tint leaves the mesh alone and only marks the scene as changed.
 */
#include "engine/ui/graphics/graphic.h"

#include <algorithm>

#include "engine/render/frame/fingerprint.h"

namespace plumbay {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
  type.Base<CanvasMember>()
      .Field("color", &Graphic::_color)
      .Field("raycast", &Graphic::_isRaycastTarget)
      .Field("hitInsets", &Graphic::_hitInsets)
      .OptionalField("material", &Graphic::_material);
}

void Graphic::SetColor(Color color) { SetMeshValue(_color, color); }

ValueTween<Color> Graphic::ColorTo(Color color, float seconds) {
  return Tweens::Property(*this, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

ValueTween<float> Graphic::FadeTo(float alpha, float seconds) {
  return Tweens::Property(*this, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

void Graphic::CrossFadeColor(Color tint, float seconds, bool ignoreTimeScale, bool useAlpha) {
  // A fade still running would go on writing its own tint over the new one.
  _crossFade.Kill();
  if (!useAlpha) tint.a = _tint.a;
  // An inactive graphic takes the tint at once instead of starting a fade.
  if (seconds <= 0 || tint == _tint || !Owner().IsActiveInHierarchy()) return SetTint(tint);
  _crossFade = Tweens::Property(*this, &Graphic::Tint, &Graphic::SetTint, tint, seconds)
                   .SetEase(Ease::Linear)
                   .SetUnscaled(ignoreTimeScale);
}

void Graphic::SetTint(Color tint) {
  _tint = tint;
  Scene::MarkChanged();
}

void Graphic::SetMaterial(Ref<Material> material) {
  _material = std::move(material);
  SetVerticesDirty();
}

Material& Graphic::OwnMaterial() {
  // If another material has been set since, a new copy is made from that one, so a reference from
  // an earlier call may no longer be the material in use.
  if (!_ownMaterial || _material.Get() != _ownMaterial.get()) {
    const Material* shared = _material ? _material.Get() : DefaultMaterial();
    _ownMaterial = shared ? shared->Clone() : std::make_shared<Material>();
    SetMaterial(_ownMaterial);
  }
  return *_ownMaterial;
}

void Graphic::SetVerticesDirty() {
  _isMeshDirty = true;
  Scene::MarkChanged();
}

const UiMesh& Graphic::GetMesh() {
  const Rect rect = Rectangle().GetRect();
  if (!_isMeshDirty && rect == _meshRect) return _mesh;
  // Cleared before the build, so that a dirty mark made during it survives and leads to another
  // build on the next call.
  _isMeshDirty = false;
  _meshRect = rect;
  _mesh.Clear();
  PopulateMesh(_mesh);
  for (const Ref<MeshEffect>& effect : Owner().GetComponents<MeshEffect>()) {
    if (effect->IsEnabled()) effect->ModifyMesh(_mesh);
  }
  _meshRevision = NextRevision();
  return _mesh;
}

void Graphic::Draw(DrawList& list, Color tint) {
  const UiMesh& mesh = GetMesh();
  // Also true of an empty mesh, so neither reaches the draw list.
  if (std::ranges::all_of(mesh.Vertices, [](const Vertex& vertex) { return vertex.Tint.A == 0; })) return;
  list.AddTriangles(mesh.Vertices, mesh.Indices, Owner().LocalToWorld(),
                    {MainTexture(), _material ? _material.Get() : DefaultMaterial(), tint}, _meshRevision);
}

void MeshEffect::Describe(TypeBuilder<MeshEffect>& type) { type.Base<UiComponent>(); }

void MeshEffect::SetVerticesDirty() const {
  if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace plumbay
