// Groups place their active children, anchoring each to the top left corner, and ask for the room they need.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/layout/layout.h"

namespace plumbay {

class LayoutGroup : public LayoutController, public ILayoutElement {
 public:
  static void Describe(TypeBuilder<LayoutGroup>& type);

  const Insets& Padding() const { return _padding; }
  void SetPadding(const Insets& padding) { SetLayoutValue(_padding, padding); }
  Alignment ChildAlignment() const { return _alignment; }
  void SetChildAlignment(Alignment alignment) { SetLayoutValue(_alignment, alignment); }

  bool ArrangesChildren() const final { return true; }
  // Whether a group on the object's parent places it.
  static bool IsArranged(const SceneObject& child);

 protected:
  std::vector<RectTransform*> ArrangedChildren() const;
  // The size within the padding.
  float Room(Axis axis) const { return Rectangle().Size()[axis] - _padding.Total()[axis]; }
  // Where content of that size starts, from the left or top edge.
  float AlignedStart(Axis axis, float size) const;

 private:
  Insets _padding;
  Alignment _alignment = Alignment::TopLeft;
};

// A row or a column. Children get their minimum sizes, then grow towards their preferred sizes together, and
// the flexible ones share what is left.
class LinearLayoutGroup : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<LinearLayoutGroup>& type);

  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { SetLayoutValue(_spacing, spacing); }

  // Whether the group sets the children's sizes as well as their places.
  bool ControlsChildSize(Axis axis) const { return axis == AxisX ? _controlsWidth : _controlsHeight; }
  void SetControlsChildSize(Axis axis, bool controls);
  // Whether every child counts as flexible.
  bool ExpandsChildren(Axis axis) const { return axis == AxisX ? _expandsWidth : _expandsHeight; }
  void SetExpandsChildren(Axis axis, bool expands);

  bool IsReversed() const { return _isReversed; }
  void SetReversed(bool reversed) { SetLayoutValue(_isReversed, reversed); }

  LayoutSizes Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 protected:
  explicit LinearLayoutGroup(Axis direction) : _direction(direction) {}

 private:
  struct Slot {
    RectTransform* Child;
    LayoutSizes Wants;
    std::optional<LayoutSizes> Asked;  // What the child itself asked for, where the group asks.
  };

  std::vector<Slot> MeasureChildren(Axis axis) const;
  LayoutSizes Combine(const std::vector<Slot>& slots, Axis axis) const;
  void ArrangeAlong(const std::vector<Slot>& slots, Axis axis) const;
  void ArrangeAcross(const std::vector<Slot>& slots, Axis axis) const;
  void PlaceChild(const Slot& slot, Axis axis, float start, float room) const;

  Axis _direction;
  float _spacing = 0;
  bool _controlsWidth = true;
  bool _controlsHeight = true;
  bool _expandsWidth = false;
  bool _expandsHeight = false;
  bool _isReversed = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(AxisX) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(AxisY) {}
};

enum class GridCorner { TopLeft, TopRight, BottomLeft, BottomRight };
constexpr auto NamesOf(GridCorner) {
  return NamesInOrder<GridCorner>("TopLeft", "TopRight", "BottomLeft", "BottomRight");
}

enum class GridConstraint { Flexible, Columns, Rows };
constexpr auto NamesOf(GridConstraint) { return NamesInOrder<GridConstraint>("Flexible", "Columns", "Rows"); }

// Cells of one size.
class GridLayoutGroup : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<GridLayoutGroup>& type);

  Vector2 CellSize() const { return _cellSize; }
  void SetCellSize(Vector2 size) { SetLayoutValue(_cellSize, size); }
  Vector2 Spacing() const { return _spacing; }
  void SetSpacing(Vector2 spacing) { SetLayoutValue(_spacing, spacing); }
  void SetStartCorner(GridCorner corner) { SetLayoutValue(_startCorner, corner); }
  // The axis along which the first cells follow each other.
  void SetStartAxis(Axis axis) { SetLayoutValue(_startAxis, axis); }
  // Fixes the number of columns or rows.
  void SetConstraint(GridConstraint constraint, int count);

  LayoutSizes Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  // Columns and rows for that many cells.
  Vector2Int CountLines(int cells) const;
  int LinesThatFit(Axis axis) const;
  float Extent(Axis axis, int lines) const;

  Vector2 _cellSize{100};
  Vector2 _spacing{0};
  GridCorner _startCorner = GridCorner::TopLeft;
  Axis _startAxis = AxisX;
  GridConstraint _constraint = GridConstraint::Flexible;
  int _constraintCount = 2;
};

}  // namespace plumbay
