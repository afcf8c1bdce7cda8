// A column of tiles, in a hand or on the board, with a counter of the top colour's tiles.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/render/picking/collider.h"
#include "game/board/stacks/tile_view.h"

namespace plumbay {

class Text3D;
class TileColorsScriptable;
class TileMeshesScriptable;

enum class StackCounterHideReason {
  NotInitialized,
  TilesAnimation,
  FieldRotation,
  CounterFadeOutAnimation,
  GameEnded
};

class TileStackView : public Component {
 public:
  static void Describe(TypeBuilder<TileStackView>& type);

  std::vector<Ref<TileView>> Tiles;  // Bottom first.
  int IndexInHand = 0;

  void Init(std::vector<Ref<TileView>> tiles, TileStackData data);
  const TileStackData& Data() const { return *_data; }
  // On the board it shows its cell's own stack.
  void UpdateData(std::shared_ptr<const TileStackData> data) { _data = std::move(data); }

  Collider& GetCollider() const { return *_collider; }
  void SetCollider(bool on) const { _collider->SetEnabled(on); }
  void SetLayer(int layer) const;

  Ref<TileView> TopTile() const { return Tiles.empty() ? nullptr : Tiles.back(); }
  // The tile stays where it is in the world; returns its place in this stack.
  Vector3 AddTile(const Ref<TileView>& tile);

  // The counter shows while there is no reason to hide it. A fade-out always runs to its end.
  void AddHideReason(StackCounterHideReason reason);
  void RemoveHideReason(StackCounterHideReason reason);
  // For a picture taken in this frame, whatever the reasons are.
  void ShowCounterNow() const;
  void UpdateTopTileCounterRotation() const;

  Tween GetSpawnAnimation(int index);
  // Back into its place under its parent.
  void Bounce(Action onDone);
  // Moves it, in place of any earlier lift or bounce; an empty tween only ends that.
  void SetMotion(const Tween& motion);
  void StartHideWithMoveAnimation(float delay, float direction);
  void StartHideWithScaleAnimation(float delay);

 private:
  void FadeCounter(float alpha, Action onDone);
  void UpdateTopTilesCounter() const;

  Ref<Collider> _collider;
  Ref<SceneObject> _topTileCounterContainer;
  Ref<Text3D> _topTilesCounter;
  Ref<TileColorsScriptable> _tileColors;

  std::shared_ptr<const TileStackData> _data;
  std::set<StackCounterHideReason> _hideReasons{StackCounterHideReason::NotInitialized};
  Tween _fade, _motion;
};

// Makes stacks. It keeps every tile it has made, and uses the inactive ones again.
class TileStackBuilder : public Component {
 public:
  static void Describe(TypeBuilder<TileStackBuilder>& type);

  // Empty for an empty stack.
  Ref<TileStackView> CreateTileStack(const TileStackData& data);

 private:
  Ref<TileView> GetTile(TileType type);

  Ref<TileStackView> _stackPrefab;
  Ref<TileView> _tilePrefab;
  Ref<TileMeshesScriptable> _tileMeshesScriptable;
  std::map<TileType, std::vector<Ref<TileView>>> _tilesPool;
};

}  // namespace plumbay
