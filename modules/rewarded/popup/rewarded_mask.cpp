/*
 * Lays out the dimming round a target, or over the whole screen when there is none.
 * UpdateBackground picks between the two and can be called again whenever the target moves. The
 * hole is placed first, because the sizes of the four parts follow from where it lands.
 */
#include "modules/rewarded/popup/rewarded_mask.h"

#include "engine/base/type_table.h"

namespace plumbay {
namespace {

void Fill(RectTransform& part, Anchors anchors) {
  part.SetAnchors(anchors);
  part.SetOffsets(Vector2(0), Vector2(0));
}

}  // namespace

void RewardedMask::Describe(TypeBuilder<RewardedMask>& type) {
  type.Base<Behaviour>()
      .Field("fullRect", &RewardedMask::_fullRect)
      .Field("topPart", &RewardedMask::_topPart)
      .Field("bottomPart", &RewardedMask::_bottomPart)
      .Field("maskImagePart", &RewardedMask::_maskImagePart)
      .Field("maskLeftPart", &RewardedMask::_maskLeftPart)
      .Field("maskRightPart", &RewardedMask::_maskRightPart);
}

void RewardedMask::UpdateBackground(bool isMaskEnabled, const Ref<RectTransform>& target) const {
  const bool hasHole = isMaskEnabled && target;
  _maskImagePart->Owner().SetActive(hasHole);
  if (hasHole) {
    Surround(*target);
  } else {
    CoverEverything();
  }
}

void RewardedMask::CoverEverything() const {
  Fill(*_topPart, {{0, 0.5f}, {1, 1}});
  Fill(*_bottomPart, {{0, 0}, {1, 0.5f}});
}

void RewardedMask::Surround(const RectTransform& target) const {
  _maskImagePart->SetAnchors({});
  _maskImagePart->SetPivot(Vector2(0.5f));
  // Going through world space lets the target live under a different parent.
  _maskImagePart->Owner().SetPosition(target.Owner().TransformPoint(Vector3(target.GetRect().Center(), 0)));
  _maskImagePart->SetSizeDelta(target.Size());

  // In a 400 by 800 area, a 100 by 60 target shifted by (50, -200) has margins of (150, 370). The
  // left part is 200 wide and the right 100; the top is 570 high and the bottom 170, and 570 + 60
  // + 170 = 800.
  const Vector2 margin = (_fullRect->Size() - target.Size()) / 2.0f;
  const Vector2 shift = _maskImagePart->AnchoredPosition();
  _maskLeftPart->SetWidth(margin.x + shift.x);
  _maskRightPart->SetWidth(margin.x - shift.x);
  _topPart->PlaceFromEdge(Edge::Top, 0, margin.y - shift.y);
  _bottomPart->PlaceFromEdge(Edge::Bottom, 0, margin.y + shift.y);
}

}  // namespace plumbay
