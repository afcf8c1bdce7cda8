// A component that shows something in the world with a material. The material is shared until someone asks
// for the renderer's own copy, to animate it.
#pragma once

#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace plumbay {

class Renderer : public Component, public Drawable {
 public:
  static void Describe(TypeBuilder<Renderer>& type);

  // What was last assigned; empty means unlit and alpha-blended.
  const Ref<Material>& SharedMaterial() const { return _shared; }
  // Drops the own copy, so references to that test false.
  void SetMaterial(Ref<Material> material);
  // This renderer's own copy of the shared material, made on first use and drawn from then on.
  Ref<Material> OwnMaterial();

  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  Bounds WorldBounds() const;

 protected:
  void OnEnabled() override { StartDrawing(); }
  void OnDisabled() override { StopDrawing(); }

  virtual Bounds LocalBounds() const { return {}; }
  void Prefetch(Reach reach) const override;
  const Material* DrawnMaterial() const { return _own ? _own.get() : _shared.Get(); }
  DrawOrder Order() const { return {Owner().Layer(), _sortingOrder, Owner().Position()}; }

 private:
  Ref<Material> _shared;
  std::shared_ptr<Material> _own;
  int _sortingOrder = 0;
};

}  // namespace plumbay
