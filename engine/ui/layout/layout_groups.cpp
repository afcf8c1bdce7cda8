/*
 * Places the children of a group in a row, a column or a grid, and reports the room that they
 * need. Measure and Arrange start from the same list of arranged children, and Arrange works
 * within the group's current size less its padding. Rows and columns turn the children into slots,
 * total these and then hand out the room; grids count columns and rows and compute each cell's
 * place from its index. Each placement is noted on the child, so that the layout queue can tell
 * whether the group has to run again.
 */
#include "engine/ui/layout/layout_groups.h"

#include <algorithm>

#include "engine/ui/layout/layout_element.h"

namespace plumbay {
namespace {

// For a value of 0 or more and a positive divisor: 7 cells in lines of 3 give (7 + 2) / 3 = 3
// lines.
int DivideRoundingUp(int value, int by) { return (value + by - 1) / by; }

}  // namespace

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
  type.Base<LayoutController>()
      .Field("padding", &LayoutGroup::_padding)
      .Field("align", &LayoutGroup::_alignment);
}

// The layout queue asks this too when it decides whether a change must climb to the group, so it
// has to agree with what the groups really place.
bool LayoutGroup::IsArranged(const SceneObject& child) {
  if (!child.IsActiveSelf() || !child.GetComponent<RectTransform>()) return false;
  const Ref<LayoutElement> element = child.GetComponent<LayoutElement>();
  return !element || !element->IsEnabled() || !element->IgnoresLayout();
}

std::vector<RectTransform*> LayoutGroup::ArrangedChildren() const {
  std::vector<RectTransform*> children;
  for (int i = 0; i < Owner().ChildCount(); ++i) {
    const SceneObject& child = Owner().Child(i);
    if (IsArranged(child)) children.push_back(child.GetComponent<RectTransform>().Get());
  }
  return children;
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
  // With a left padding of 10, a room of 200 and content of 80, centering gives 10 + 120 * 0.5 =
  // 70. Content larger than the room makes the difference negative, so centered content sticks out
  // on both sides.
  return (axis == AxisX ? _padding.Left : _padding.Top) + (Room(axis) - size) * ShareOf(_alignment, axis);
}

void LinearLayoutGroup::Describe(TypeBuilder<LinearLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("spacing", &LinearLayoutGroup::_spacing)
      .Field("controlWidth", &LinearLayoutGroup::_controlsWidth)
      .Field("controlHeight", &LinearLayoutGroup::_controlsHeight)
      .Field("expandWidth", &LinearLayoutGroup::_expandsWidth)
      .Field("expandHeight", &LinearLayoutGroup::_expandsHeight)
      .Field("reverse", &LinearLayoutGroup::_isReversed);
}

void LinearLayoutGroup::SetControlsChildSize(Axis axis, bool controls) {
  SetLayoutValue(axis == AxisX ? _controlsWidth : _controlsHeight, controls);
}

void LinearLayoutGroup::SetExpandsChildren(Axis axis, bool expands) {
  SetLayoutValue(axis == AxisX ? _expandsWidth : _expandsHeight, expands);
}

std::vector<LinearLayoutGroup::Slot> LinearLayoutGroup::MeasureChildren(Axis axis) const {
  std::vector<Slot> slots;
  for (RectTransform* child : ArrangedChildren()) {
    // Where the group does not control the size, the child's present size serves as both minimum
    // and preferred, so it neither shrinks nor grows.
    const float size = child->SizeDelta()[axis];
    std::optional<LayoutSizes> asked;
    if (ControlsChildSize(axis)) asked = Layout::Measure(*child, axis);
    LayoutSizes wants = asked.value_or(LayoutSizes{size, size, 0});
    // Raised only in the slot's wants; what the child asked for stays unchanged for the note that
    // is later compared with a fresh measurement.
    if (ExpandsChildren(axis)) wants.Flexible = std::max(wants.Flexible, 1.0f);
    slots.push_back({child, wants, asked});
  }
  if (_isReversed) std::ranges::reverse(slots);
  return slots;
}

// Without the padding.
LayoutSizes LinearLayoutGroup::Combine(const std::vector<Slot>& slots, Axis axis) const {
  const bool isAlong = axis == _direction;
  // Along the direction the children's sizes add up; across it the largest one decides.
  const auto combine = [&](float a, float b) { return isAlong ? a + b : std::max(a, b); };
  // Three children have two gaps. The check for an empty list keeps the unsigned size from
  // wrapping below zero.
  const float gaps = isAlong && !slots.empty() ? _spacing * static_cast<float>(slots.size() - 1) : 0;
  LayoutSizes total{gaps, gaps, 0};
  for (const Slot& slot : slots) {
    const LayoutSizes& wants = slot.Wants;
    total = {combine(total.Min, wants.Min), combine(total.Preferred, wants.Preferred),
             combine(total.Flexible, wants.Flexible)};
  }
  return total;
}

LayoutSizes LinearLayoutGroup::Measure(Axis axis) {
  const LayoutSizes content = Combine(MeasureChildren(axis), axis);
  const float padding = Padding().Total()[axis];
  return {content.Min + padding, content.Preferred + padding, content.Flexible};
}

void LinearLayoutGroup::Arrange(Axis axis) {
  if (axis == _direction) {
    ArrangeAlong(MeasureChildren(axis), axis);
  } else {
    ArrangeAcross(MeasureChildren(axis), axis);
  }
}

void LinearLayoutGroup::ArrangeAlong(const std::vector<Slot>& slots, Axis axis) const {
  const LayoutSizes total = Combine(slots, axis);
  // How far all children get from minimum to preferred. Two that want 50 to 100 with a spacing of
  // 10 need 110 to 210; a room of 160 gives 0.5, so each gets 75.
  const float growth = InverseLerp(total.Min, total.Preferred, Room(axis));
  const float spare = std::max(Room(axis) - total.Preferred, 0.0f);
  // A spare 90 shared by weights 1 and 2 gives them 30 and 60.
  const float sparePerWeight = total.Flexible > 0 ? spare / total.Flexible : 0;

  // Flexible children use up the spare room, so the content then starts right at the padding.
  // Otherwise the alignment shifts the row as a whole by its part of the spare room.
  float start = AlignedStart(axis, total.Flexible > 0 ? Room(axis) : Room(axis) - spare);
  for (const Slot& slot : slots) {
    const float room =
        Lerp(slot.Wants.Min, slot.Wants.Preferred, growth) + slot.Wants.Flexible * sparePerWeight;
    PlaceChild(slot, axis, start, room);
    start += room + _spacing;
  }
}

void LinearLayoutGroup::ArrangeAcross(const std::vector<Slot>& slots, Axis axis) const {
  for (const Slot& slot : slots) {
    const LayoutSizes& wants = slot.Wants;
    // The minimum wins even over the room. In a room of 100, a child that prefers 60 gets 60, a
    // flexible one gets 100 and one with a minimum of 120 gets 120.
    const float room =
        std::max(wants.Min, wants.Flexible > 0 ? Room(axis) : std::min(Room(axis), wants.Preferred));
    PlaceChild(slot, axis, AlignedStart(axis, room), room);
  }
}

void LinearLayoutGroup::PlaceChild(const Slot& slot, Axis axis, float start, float room) const {
  RectTransform& child = *slot.Child;
  // A child that keeps its own size is aligned within its slot, which can be larger when it counts
  // as flexible.
  const float size = ControlsChildSize(axis) ? room : child.SizeDelta()[axis];
  child.DrivePlace(axis, start + (room - size) * ShareOf(ChildAlignment(), axis), size);
  // Without a question asked there is nothing to compare later, so a change in the child's wishes
  // alone does not bring the group back.
  child.NotePlacement(axis, slot.Asked);
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("cellSize", &GridLayoutGroup::_cellSize)
      .Field("spacing", &GridLayoutGroup::_spacing)
      .Field("startCorner", &GridLayoutGroup::_startCorner)
      .Field("startAxis", &GridLayoutGroup::_startAxis)
      .Field("constraint", &GridLayoutGroup::_constraint)
      .Field("count", &GridLayoutGroup::_constraintCount);
}

// The count is stored as given; CountLines brings it into range and ignores it while the
// constraint is Flexible.
void GridLayoutGroup::SetConstraint(GridConstraint constraint, int count) {
  SetLayoutValue(_constraint, constraint);
  SetLayoutValue(_constraintCount, count);
}

int GridLayoutGroup::LinesThatFit(Axis axis) const {
  constexpr float Tolerance = 0.001f;
  constexpr float Plenty = 1e6f;
  const float pitch = _cellSize[axis] + _spacing[axis];
  // The last line needs no gap after it, hence the added spacing: a room of 320 with cells of 100
  // and gaps of 10 gives 330 / 110 = 3. The tolerance keeps a rounding error from dropping a line
  // that just fits.
  const float lines = pitch > 0 ? (Room(axis) + _spacing[axis] + Tolerance) / pitch : Plenty;
  // At least one line even where none fits; the upper bound keeps the conversion to int in range.
  return static_cast<int>(std::clamp(lines, 1.0f, Plenty));
}

Vector2Int GridLayoutGroup::CountLines(int cells) const {
  // Zero cells must leave here, since the clamp below needs an upper bound of at least 1.
  if (cells == 0) return Vector2Int(0);
  const bool isFixed = _constraint != GridConstraint::Flexible;
  const Axis limited =
      (isFixed ? _constraint == GridConstraint::Columns : _startAxis == AxisX) ? AxisX : AxisY;
  Vector2Int lines(0);
  // One axis is limited and the other takes as many lines as the cells then need: 7 cells in 3
  // columns make 3 rows.
  lines[limited] = std::clamp(isFixed ? _constraintCount : LinesThatFit(limited), 1, cells);
  lines[1 - limited] = DivideRoundingUp(cells, lines[limited]);
  return lines;
}

float GridLayoutGroup::Extent(Axis axis, int lines) const {
  return lines == 0 ? 0 : static_cast<float>(lines) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis];
}

LayoutSizes GridLayoutGroup::Measure(Axis axis) {
  const int cells = static_cast<int>(ArrangedChildren().size());
  const auto sizeFor = [&](int lines) { return Extent(axis, lines) + Padding().Total()[axis]; };
  // The width is still open here, so the grid accepts a single column and prefers a roughly square
  // shape: 7 cells ask for 3 columns.
  if (axis == AxisX && _constraint == GridConstraint::Flexible) {
    return {sizeFor(1), sizeFor(static_cast<int>(std::ceil(std::sqrt(cells))))};
  }
  const float size = sizeFor(CountLines(cells)[axis]);
  return {size, size};
}

void GridLayoutGroup::Arrange(Axis axis) {
  const std::vector<RectTransform*> children = ArrangedChildren();
  const int cells = static_cast<int>(children.size());
  const Vector2Int lines = CountLines(cells);
  // Cells in one run along the start axis. It is 0 only without cells, and then the loop that
  // divides by it does not run.
  const int run = lines[_startAxis == AxisX ? AxisX : AxisY];
  const GridCorner otherFarCorner = axis == AxisX ? GridCorner::TopRight : GridCorner::BottomLeft;
  const bool isBackwards = _startCorner == GridCorner::BottomRight || _startCorner == otherFarCorner;
  const float start = AlignedStart(axis, Extent(axis, lines[axis]));

  for (int i = 0; i < cells; ++i) {
    // Along the start axis the position in the run counts, across it the number of full runs
    // before: with runs of 3, cell 4 is at 1 on both axes.
    const int line = (axis == AxisX) == (_startAxis == AxisX) ? i % run : i / run;
    const auto place = static_cast<float>(isBackwards ? lines[axis] - 1 - line : line);
    children[i]->DrivePlace(axis, start + place * (_cellSize[axis] + _spacing[axis]), _cellSize[axis]);
    // Whatever the cell asks for, it gets the grid's size.
    children[i]->NotePlacement(axis, std::nullopt);
  }
}

}  // namespace plumbay
