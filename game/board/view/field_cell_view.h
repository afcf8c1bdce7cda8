// One cell's floor, with its lock or the stack that stands on it.
#pragma once

#include "engine/assets/asset.h"
#include "game/board/stacks/tile_stack_view.h"
#include "game/board/view/cell_lockers.h"
#include "game/rules/model/field_state.h"

namespace plumbay {

class FieldCellView : public Component {
 public:
  static void Describe(TypeBuilder<FieldCellView>& type);

  // A rewarded cell was tapped and has finished flashing.
  Event<FieldCellView&> CellClicked;
  Ref<TileStackView> TileStack;

  // Also gives it the lock that its state calls for.
  void SetData(std::shared_ptr<FieldCellData> data);
  const FieldCellData& Data() const { return *_data; }
  Bounds WorldBounds() const { return _renderer->WorldBounds(); }

  // Turns the lock against the board, so that it keeps facing the viewer.
  void SetContentRotation(Quaternion rotation) const { _lockedContent->SetLocalRotation(rotation); }
  void SetHighlighted(bool on) const;
  void SetTileStack(TileStackView& stack);
  void OnMouseClick();

 private:
  void SetContent(const Ref<CellLockerBase>& original, std::string text);
  void PlayUnlockCellAnimation();
  Tween Blend(float from, float to);

  Ref<MeshRenderer> _renderer;
  Ref<SceneObject> _lockedContent;
  Ref<Material> _materialDefault, _materialLocked;
  LazyRef<CellLockerBase> _cellLockerScores, _cellLockerAds;

  std::shared_ptr<FieldCellData> _data;
  Ref<CellLockerBase> _cellLocker;
  Tween _flash;
};

}  // namespace plumbay
