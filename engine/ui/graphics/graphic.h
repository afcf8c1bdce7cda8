// Something that a canvas draws and the pointer can hit. Its mesh is kept until its rectangle changes or it
// is marked dirty, so moving, scaling and fading it rebuild nothing.
#pragma once

#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/ui/canvas/canvas_member.h"
#include "engine/ui/graphics/ui_mesh.h"

namespace plumbay {

class Graphic : public CanvasMember {
 public:
  static void Describe(TypeBuilder<Graphic>& type);

  static constexpr Role OwnRole = Role::Graphic;
  Role MemberRole() const final { return OwnRole; }

  Color GetColor() const { return _color; }
  void SetColor(Color color);
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
  ValueTween<Color> ColorTo(Color color, float seconds);
  ValueTween<float> FadeTo(float alpha, float seconds);

  // A second colour that multiplies the first; buttons show their state with it.
  Color Tint() const { return _tint; }
  virtual void CrossFadeColor(Color tint, float seconds, bool ignoreTimeScale, bool useAlpha);

  bool IsRaycastTarget() const { return _isRaycastTarget; }
  void SetRaycastTarget(bool isTarget) { _isRaycastTarget = isTarget; }
  // Where it can be hit, in its own space.
  Rect HitRect() const { return _hitInsets.Shrink(Rectangle().GetRect()); }

  // Shared with whoever else uses it; empty for the default.
  const Ref<Material>& GetMaterial() const { return _material; }
  void SetMaterial(Ref<Material> material);
  // A copy for this graphic alone, made on the first call.
  Material& OwnMaterial();

  void SetVerticesDirty();
  // Up to date, and with the mesh effects applied.
  const UiMesh& GetMesh();

  // Called by the canvas, every frame.
  virtual void Draw(DrawList& list, Color tint);

 protected:
  // The mesh is empty. Vertices carry the graphic's colour.
  virtual void PopulateMesh(UiMesh& mesh) = 0;
  virtual const Texture* MainTexture() const { return nullptr; }
  virtual const Material* DefaultMaterial() const { return nullptr; }

  // Stores a value on which the mesh depends.
  template <class T>
  void SetMeshValue(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SetVerticesDirty();
  }

 private:
  void SetTint(Color tint);

  Color _color;
  bool _isRaycastTarget = true;
  Insets _hitInsets;
  Ref<Material> _material;

  std::shared_ptr<Material> _ownMaterial;
  Color _tint;
  Tween _crossFade;
  UiMesh _mesh;
  uint64_t _meshRevision = 0;  // Renewed with the mesh, so that drawing need not compare its vertices.
  Rect _meshRect;
  bool _isMeshDirty = true;
};

// Draws nothing, but can be hit.
class EmptyGraphic : public Graphic {
 protected:
  void PopulateMesh(UiMesh& /*mesh*/) override {}
};

// Beside a graphic: rewrites its mesh whenever that is rebuilt, as long as the effect is enabled.
class MeshEffect : public UiComponent {
 public:
  static void Describe(TypeBuilder<MeshEffect>& type);

  virtual void ModifyMesh(UiMesh& mesh) = 0;
  void SetVerticesDirty() const;

 protected:
  void OnEnabled() override { SetVerticesDirty(); }
  void OnDisabled() override { SetVerticesDirty(); }
};

}  // namespace plumbay
