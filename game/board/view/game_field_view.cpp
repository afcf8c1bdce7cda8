/*
 * Builds the cells and stacks of the board from the field state, finds the cell for a dragged
 * stack, and animates moves. CreateGameField must run first, as the other methods work on the list
 * of cells that it fills, and lookups by coordinates search that list. A drop is tested with
 * WorldToFieldCoordinates, which also moves the highlight, and PutStackOnField ties a stack to its
 * cell. AnimateMove takes tiles off the source view at once, lets the picture catch up, and
 * signals MoveAnimationFinished so that the caller can go on.
 */
#include "game/board/view/game_field_view.h"

#include <algorithm>

#include "game/board/view/camera_controller.h"
#include "game/board/view/hud_controller.h"
#include "game/services/ads/rewarded_offers.h"
#include "modules/core/context/project_context.h"

namespace plumbay {
namespace {

constexpr float MinOverlapSquare = 0.3f;
constexpr float StacksDisappearingDelay = 0.03f;

// Of two unit squares along the world's axes, however the board is turned.
float OverlapOf(Vector3 a, Vector3 b) {
  // Clamping comes before the product, or two negative sides would make a positive area: 2 apart
  // on both axes gives -1 times -1. With 0.4 and 0.25 apart the overlap is 0.6 * 0.75 = 0.45,
  // enough for a drop; 0.5 and 0.5 give 0.25, too little.
  const Vector3 shared = glm::max(1.0f - glm::abs(a - b), 0.0f);
  return shared.x * shared.z;
}

}  // namespace

void GameFieldView::Describe(TypeBuilder<GameFieldView>& type) {
  type.Base<Component>()
      .Field("fieldCellView", &GameFieldView::_fieldCellView)
      .Field("floorContainer", &GameFieldView::_floorContainer)
      .Field("tilesContainer", &GameFieldView::_tilesContainer)
      .Field("cameraController", &GameFieldView::_cameraController)
      .Field("hudController", &GameFieldView::_hudController);
}

void GameFieldView::CreateGameField(TileStackBuilder& builder, std::shared_ptr<FieldState> fieldState,
                                    PlayerModeType playerMode) {
  _fieldState = std::move(fieldState);
  // Centres the grid on the container: with 5 rows and 4 columns the middle is (2, 1.5), so row 0,
  // column 0 stands at x -1.5, z 2, and higher rows come at lower z.
  const Vector2 middle = Vector2(_fieldState->RowsCount() - 1, _fieldState->ColumnsCount() - 1) / 2.0f;
  for (const Vector2SByte place : _fieldState->AllCoordinates()) {
    FieldCellData& data = _fieldState->At(place);
    if (data.State() == FieldCellState::Blocked) continue;
    if (data.State() == FieldCellState::Rewarded && playerMode == PlayerModeType::Multiplayer) continue;
    const Ref<FieldCellView> cell = _actualTiles.emplace_back(Instantiate(_fieldCellView, _floorContainer));
    cell->Owner().SetLocalPosition({place.y - middle.y, 0, middle.x - place.x});
    // Must be set before a stack is put here, because PutStackOnField finds the cell by the
    // coordinates in its data.
    cell->SetData({_fieldState, &data});
    cell->CellClicked.Add(this, &GameFieldView::OnCellClicked);
    if (const Ref<TileStackView> stack = builder.CreateTileStack(data.StackData))
      PutStackOnField(*stack, place);
  }
}

Ref<FieldCellView> GameFieldView::CellAt(Vector2SByte cell) const {
  const auto found =
      std::ranges::find_if(_actualTiles, [&](const auto& view) { return view->Data().Coordinates == cell; });
  return found == _actualTiles.end() ? nullptr : *found;
}

Bounds GameFieldView::GetFieldBounds() const {
  if (_actualTiles.empty()) return {};
  Bounds bounds = _actualTiles.front()->WorldBounds();
  for (const auto& cell : _actualTiles) bounds.Encapsulate(cell->WorldBounds());
  return bounds;
}

Vector2SByte GameFieldView::WorldToFieldCoordinates(Vector3 point) {
  Ref<FieldCellView> chosen;
  float best = 0;
  for (const auto& cell : _actualTiles) {
    const bool isCandidate = _onlyDropCell ? cell->Data().Coordinates == *_onlyDropCell
                                           : cell->Data().State() == FieldCellState::Unlocked;
    const float overlap = isCandidate ? OverlapOf(point, cell->Owner().Position()) : 0;
    if (overlap <= best) continue;
    best = overlap;
    chosen = cell;
  }
  // A best of 0.3 or more implies a chosen cell, so the order of the tests guards the null case. A
  // taken cell yields NoCell even when a free neighbour is also covered.
  HighlightCell(best >= MinOverlapSquare && !chosen->TileStack ? chosen->Data().Coordinates : NoCell);
  return _highlightedCellCoordinates;
}

void GameFieldView::HighlightCell(Vector2SByte cell) {
  if (cell == _highlightedCellCoordinates) return;
  if (const auto before = CellAt(std::exchange(_highlightedCellCoordinates, cell)))
    before->SetHighlighted(false);
  if (const auto now = CellAt(cell)) now->SetHighlighted(true);
}

void GameFieldView::PutStackOnField(TileStackView& stack, Vector2SByte cell) {
  stack.SetMotion({});
  stack.Owner().SetParent(_tilesContainer);
  stack.SetLayer(BoardLayer::GameField);
  stack.Owner().SetPosition(FieldToWorldCoordinates(cell));
  stack.Owner().SetLocalRotation(NoRotation);
  stack.Owner().SetLocalScale(Vector3(1));
  stack.UpdateTopTileCounterRotation();
  CellAt(cell)->SetTileStack(stack);
}

void GameFieldView::AnimateMove(const Move& move, bool shouldWaitForAnimationEnd) {
  const auto stackAt = [this](Vector2SByte place) {
    return CellAt(place) ? CellAt(place)->TileStack : nullptr;
  };
  const Ref<TileStackView> from = stackAt(move.From), to = stackAt(move.To);
  // With nothing to animate the event is still raised, or whoever waits for it would wait for
  // ever.
  if (!from || !to || !to->TopTile()) return MoveAnimationFinished();

  // The source's counter blinks to its new value; the destination's waits for the end of the path.
  to->AddHideReason(StackCounterHideReason::TilesAnimation);
  from->AddHideReason(StackCounterHideReason::TilesAnimation);
  from->RemoveHideReason(StackCounterHideReason::TilesAnimation);

  const Sequence animation = Tweens::NewSequence(this);
  for (int index = 0; index < move.Amount && from->TopTile(); ++index) {
    animation.Join(AnimateTile(*from->TopTile(), move, index, *to));
    from->Tiles.pop_back();
  }
  animation.AppendCallback([this, from, shouldWaitForAnimationEnd] {
    // Overlapping moves may have destroyed the source already, hence the test of the reference.
    if (from && from->Tiles.empty()) from->Owner().DestroyNow();
    if (shouldWaitForAnimationEnd) MoveAnimationFinished();
  });
  if (!shouldWaitForAnimationEnd) MoveAnimationFinished();
}

Tween GameFieldView::AnimateTile(TileView& tile, const Move& move, int index, TileStackView& destination) {
  using namespace Constants::Animations;
  if (!move.IsDestruction())
    return tile.GetFlightAnimation(destination.AddTile(&tile), index * TilesFlyingInterval);
  // Clears overlap, so its stack may be gone before it is.
  tile.Owner().SetParent(_tilesContainer);
  return tile.GetDestroyAnimation(index * TileDisappearingInterval);
}

void GameFieldView::RotateLockedCellsContent(Quaternion boardRotation) const {
  for (const auto& cell : _actualTiles) cell->SetContentRotation(glm::inverse(boardRotation));
}

void GameFieldView::FadeOutStackCounters(StackCounterHideReason reason) const {
  for (const auto& cell : _actualTiles) {
    if (cell->TileStack) cell->TileStack->AddHideReason(reason);
  }
}

void GameFieldView::FadeInStackCounters(StackCounterHideReason reason) const {
  for (const auto& cell : _actualTiles) {
    if (cell->TileStack) cell->TileStack->RemoveHideReason(reason);
  }
}

float GameFieldView::HideStacksAndGetDuration() const {
  const Vector3 eye = _cameraController->MainCamera().Owner().Position();
  // Sorts a copy, since the member list stays row by row. Empty cells add to the delay too: 20
  // cells give 0.6 seconds, with the last start at 0.57. The shrinking of the last stack is not
  // counted.
  std::vector<Ref<FieldCellView>> cells = _actualTiles;
  std::ranges::sort(cells, {},
                    [&](const auto& cell) { return glm::distance(eye, cell->Owner().Position()); });
  float delay = 0;
  for (const auto& cell : cells) {
    if (cell->TileStack) cell->TileStack->StartHideWithScaleAnimation(delay);
    delay += StacksDisappearingDelay;
  }
  return delay;
}

void GameFieldView::MoveView(Vector3 point) {
  // The centre of the cells can differ from the object's origin: with the centre 1 to the right of
  // it, a target x of 5 puts the object at 4.
  const Vector3 offset = GetFieldBounds().Center() - Owner().Position();
  Owner().SetPosition(point - Vector3(offset.x, 0, offset.z));
}

void GameFieldView::OnCellClicked(FieldCellView& cell) {
  _hudController->AddLockReason(FieldRotationLockReason::Popup);
  // The cell's coordinates are copied because the callback can run long after this call.
  ProjectContext::GetInstance<IRewardedHandler>()->ShowRewarded(
      Constants::AdsPlacements::ExtraCellRewarded,
      Guarded(this, [this] { _hudController->RemoveLockReason(FieldRotationLockReason::Popup); }),
      Guarded(this, [this, place = cell.Data().Coordinates] { _fieldState->UnlockCell(place); }));
}

}  // namespace plumbay
