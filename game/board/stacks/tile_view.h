// One tile. It is opaque, and so cheap to draw, except while it fades. An inactive one is free to be used
// again.
#pragma once

#include "engine/render/components/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/rules/model/tile_stack_data.h"

namespace plumbay {

class TileView : public Component {
 public:
  static void Describe(TypeBuilder<TileView>& type);

  // Its clearing has ended.
  Event<TileView&> TileDestroyed;

  void Init(Ref<Mesh> mesh) { _meshRenderer->SetMesh(std::move(mesh)); }

  Tween GetSpawnAnimation();
  Tween GetDestroyAnimation(float timeToWait);
  // An arc to a place in its parent, with half a turn on the way.
  Tween GetFlightAnimation(Vector3 target, float timeToWait);
  void PlayTileFadeOutAnimation(float delay, float duration);

 private:
  void SetAlpha(float alpha);
  Tween Fade(float from, float to, float seconds);
  void Release();

  Ref<MeshRenderer> _meshRenderer;
  Ref<Material> _opaqueMaterial, _transparentMaterial;
};

}  // namespace plumbay
