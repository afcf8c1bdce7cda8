// Text in the world. It lies in its object's x-y plane, in a rectangle centred on the object, and reads
// correctly from the -z side. Sizes are in the object's own units.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/text/text_block.h"

namespace plumbay {

class Text3D : public Component, public TextBlock, private Drawable {
 public:
  static void Describe(TypeBuilder<Text3D>& type);

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  // Without a width, lines are not wrapped.
  Vector2 Size() const { return _size; }
  void SetSize(Vector2 size) { _size = size; }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  // A label that must stay readable is drawn over the meshes in front of it.
  bool IsHiddenByMeshes() const { return _isHiddenByMeshes; }
  void SetHiddenByMeshes(bool isHidden) { _isHiddenByMeshes = isHidden; }

 private:
  void OnEnabled() override { StartDrawing(); }
  void OnDisabled() override { StopDrawing(); }
  Rect TextRect() const override { return Rect::FromCorners(-_size / 2.0f, _size / 2.0f); }
  void Draw(DrawList& list) override;
  void Prefetch(Reach reach) const override;

  Color _color;
  Vector2 _size{0};
  int _sortingOrder = 0;
  bool _isHiddenByMeshes = true;
  Ref<Material> _material;
};

}  // namespace plumbay
