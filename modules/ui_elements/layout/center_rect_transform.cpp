/*
 * Each pass turns both borders' positions into heights above the parent's bottom edge and puts
 * this object's pivot at their midpoint.
 */
#include "modules/ui_elements/layout/center_rect_transform.h"

namespace plumbay {

void CenterRectTransform::Describe(TypeBuilder<CenterRectTransform>& type) {
  type.Base<UiComponent>()
      .OptionalField("topBorder", &CenterRectTransform::_topBorder)
      .OptionalField("bottomBorder", &CenterRectTransform::_bottomBorder);
}

void CenterRectTransform::Center() {
  constexpr float SmallestMove = 0.01f;
  if (!_topBorder || !_bottomBorder || !Rectangle().Parent()) return;
  const float top = _topBorder->AnchoredPosition().y, bottom = _bottomBorder->AnchoredPosition().y;
  // The stored values change only when a move is acted on, so slow drift adds up until it reaches
  // the threshold.
  if (std::abs(top - _previousTop) < SmallestMove && std::abs(bottom - _previousBottom) < SmallestMove)
    return;
  _previousTop = top;
  _previousBottom = bottom;

  const auto abovePivot = [](const RectTransform& border) { return border.GetRect().Max().y; };
  const float height = Rectangle().Parent()->Height();
  // With centred pivots, a parent 1000 high and borders 100 high at -50 from the top and 50 from
  // the bottom, upper is 900 and lower 100. The middle is 500, which an own anchor of 0.5 turns
  // into 0.
  const float upper = top + height * _topBorder->AnchorMax().y - abovePivot(*_topBorder);
  const float lower = bottom + height * _bottomBorder->AnchorMin().y + abovePivot(*_bottomBorder);
  Rectangle().SetAnchoredY((lower + upper) / 2 - height * Rectangle().AnchorMin().y);
}

}  // namespace plumbay
