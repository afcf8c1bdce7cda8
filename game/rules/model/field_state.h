// The board: a rectangle of cells with the stacks that stand on them. It is a plain value; a copy is deep and
// has no listeners, so it can be handed to a worker thread. Cells keep their addresses while a level is
// played, so a view may share one's stack: `std::shared_ptr<const TileStackData>(board, &cell.StackData)`.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "game/rules/model/move.h"

namespace plumbay {

// Blocked is a hole. Locked cells never open; Rewarded ones open for an advert.
enum class FieldCellState { Blocked, Unlocked, Locked, Rewarded };

// An event that stays with its object: copying the object neither copies nor replaces the handlers.
class OwnEvent : public Event<> {
 public:
  OwnEvent() = default;
  OwnEvent(const OwnEvent& /*other*/) noexcept : Event() {}
  OwnEvent& operator=(const OwnEvent& /*other*/) noexcept { return *this; }
};

struct FieldCellData {
  // Lock amounts with a meaning of their own. A positive one is the number shown on a lock.
  static constexpr int FreeLockAmount = 0;
  static constexpr int HoleLockAmount = -1;
  static constexpr int RewardedLockAmount = -2;

  // A FieldCellState as it is stored; use State() and SetState().
  int StoredCellState = 0;
  int LockAmount = 0;
  TileStackData StackData;
  Vector2SByte Coordinates;  // Set by FieldState::ProcessCells.
  OwnEvent CellUnlocked;

  FieldCellData() = default;
  // A new cell's events have no handlers yet, so it takes its state without raising CellUnlocked.
  explicit FieldCellData(int lockAmount)
      : StoredCellState(static_cast<int>(StateFor(lockAmount))), LockAmount(lockAmount) {}

  // The state that a cell with this lock amount starts in.
  static constexpr FieldCellState StateFor(int lockAmount) {
    if (lockAmount == HoleLockAmount) return FieldCellState::Blocked;
    if (lockAmount == RewardedLockAmount) return FieldCellState::Rewarded;
    return lockAmount > 0 ? FieldCellState::Locked : FieldCellState::Unlocked;
  }

  FieldCellState State() const { return static_cast<FieldCellState>(StoredCellState); }
  void SetState(FieldCellState state);

  // Whether a stack may be dropped here.
  bool IsFree() const { return State() == FieldCellState::Unlocked && StackData.IsEmpty(); }
};

class FieldState {
 public:
  static constexpr int MaxSide = 127;  // Coordinates are signed bytes.

  std::vector<std::vector<FieldCellData>> FieldCells;  // [row][column]
  OwnEvent FieldStateChanged;
  // Not stored. Tells a path that was found for this board from one found for an earlier state of it.
  int AppliedMovesCount = 0;

  int RowsCount() const { return static_cast<int>(FieldCells.size()); }
  int ColumnsCount() const { return FieldCells.empty() ? 0 : static_cast<int>(FieldCells[0].size()); }
  bool Contains(Vector2SByte cell) const;

  // Throws std::out_of_range for a place off the board.
  FieldCellData& At(Vector2SByte cell);
  const FieldCellData& At(Vector2SByte cell) const;

  // Every place, row by row.
  std::vector<Vector2SByte> AllCoordinates() const;
  // The places where a stack may be dropped, row by row.
  std::vector<Vector2SByte> GetAllEmptyCells() const;
  // The places around one, in the order of NeighbourSteps.
  std::vector<Vector2SByte> Neighbours(Vector2SByte cell) const;

  // Whether this is a non-empty rectangle of known cell states and valid stacks.
  bool IsValid() const;
  // Whether the rows are 1 to MaxSide alike, of 1 to MaxSide cells each: all that IsValid asks of a board
  // whose cells were made sound.
  bool IsRectangle() const;

  // Tells each cell where it is. Call it once after reading a board.
  void ProcessCells();

  // These three raise FieldStateChanged, and none checks that the rules allow the change.
  void PutStackIntoCell(const TileStackData& stackData, Vector2SByte coordinates);
  void UnlockCell(Vector2SByte coordinates);
  void ApplyMove(const Move& move);
};

}  // namespace plumbay
