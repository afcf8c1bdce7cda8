// The picture of the board: its cells, the stacks on them, and the animation of each move. It changes the
// model only to open a rewarded cell.
#pragma once

#include <optional>

#include "game/board/hands/hand_views.h"
#include "game/board/view/field_cell_view.h"
#include "game/rules/model/move.h"
#include "game/rules/players.h"

namespace plumbay {

class CameraController;
class HudController;

class GameFieldView : public Component, public IMovableView {
 public:
  static void Describe(TypeBuilder<GameFieldView>& type);

  // A move's animation has ended, or need not be waited for.
  Event<> MoveAnimationFinished;

  // Holes get no cell, and against the bot neither do rewarded cells.
  void CreateGameField(TileStackBuilder& builder, std::shared_ptr<FieldState> fieldState,
                       PlayerModeType playerMode);

  // Empty where there is no cell.
  Ref<FieldCellView> CellAt(Vector2SByte cell) const;
  Vector3 FieldToWorldCoordinates(Vector2SByte cell) const { return CellAt(cell)->Owner().Position(); }
  Bounds GetFieldBounds() const;

  // Highlights and returns the cell that would take a stack let go at this point, or NoCell: the open cell
  // that it covers most, unless that is too little or the cell is taken.
  Vector2SByte WorldToFieldCoordinates(Vector3 point);
  void HighlightCell(Vector2SByte cell);
  // While set, no other cell takes a drop.
  void RestrictDropsTo(std::optional<Vector2SByte> cell) { _onlyDropCell = cell; }

  void PutStackOnField(TileStackView& stack, Vector2SByte cell);
  void AnimateMove(const Move& move, bool shouldWaitForAnimationEnd);

  void RotateLockedCellsContent(Quaternion boardRotation) const;
  void FadeOutStackCounters(StackCounterHideReason reason) const;
  void FadeInStackCounters(StackCounterHideReason reason) const;
  // At the end of a level, the nearest first.
  float HideStacksAndGetDuration() const;

  SceneObject& ViewTransform() const override { return Owner(); }
  // Puts the centre of its bounds over the point.
  void MoveView(Vector3 point) override;

 private:
  Tween AnimateTile(TileView& tile, const Move& move, int index, TileStackView& destination);
  void OnCellClicked(FieldCellView& cell);

  Ref<FieldCellView> _fieldCellView;
  Ref<SceneObject> _floorContainer, _tilesContainer;
  Ref<CameraController> _cameraController;
  Ref<HudController> _hudController;

  std::shared_ptr<FieldState> _fieldState;
  std::vector<Ref<FieldCellView>> _actualTiles;  // Row by row.
  Vector2SByte _highlightedCellCoordinates = NoCell;
  std::optional<Vector2SByte> _onlyDropCell;
};

}  // namespace plumbay
