/*
 * Plays the popup's entrance and exit, and turns a spinner. PlayShow and PlayHide both begin with
 * Restart, which ends the movement under way and starts a new sequence, and then pick the centred
 * or the sheet variant by _isBottomPopup. SetIsBottom therefore has to come before PlayShow. The
 * popup's own show logic runs before the entrance is animated, while its hide logic waits until
 * the exit has finished.
 */
#include "modules/rewarded/popup/popup_animation.h"

#include "engine/base/type_table.h"
#include "engine/ui/canvas/canvas_group.h"
#include "modules/core/screen/screen_utils.h"

namespace plumbay {
namespace {

constexpr float SmallScale = 0.785f;
constexpr float DimSeconds = 0.3f;
constexpr float SwellSeconds = 0.4f, ShrinkSeconds = 0.2f;
constexpr float SheetFadeSeconds = 0.2f, RiseSeconds = 0.35f, SinkSeconds = 0.4f;

// Out-back with an overshoot of 2, which is a cubic that leaves at slope 5 and arrives level.
Curve SwellCurve() { return {{{.time = 0, .value = 0, .outTangent = 5}, {.time = 1, .value = 1}}}; }
Curve SheetCurve() { return Curve::CubicBezier(0.25f, 0.1f, 0.25f, 1); }
// Both control points lie above 1, so the sheet rises past its resting place and drops back to it.
Curve RiseCurve() { return Curve::CubicBezier(0.23f, 1.56f, 0.57f, 1.24f); }

}  // namespace

void RewardedPopupAnimation::Describe(TypeBuilder<RewardedPopupAnimation>& type) {
  using Self = RewardedPopupAnimation;
  type.Base<Behaviour>()
      .Field("background", &Self::_background)
      .Field("content", &Self::_content)
      .Field("contentRt", &Self::_contentRt)
      .Field("fullRt", &Self::_fullRt)
      .Field("bottomOffsetForBottomContent", &Self::_bottomOffsetForBottomContent);
}

void RewardedPopupAnimation::PlayShow(Action showLogic, Action onComplete) {
  // A local copy is kept because PlayHide, if called from within showLogic, puts its own sequence
  // into _sequence. Checking the field would then find the wrong one active.
  const Sequence sequence = Restart().OnComplete(std::move(onComplete));
  // Everything is made transparent before showLogic, so that the popup does not flash up at full
  // strength when it appears.
  _background->SetAlpha(0);
  _content->SetAlpha(0);
  _content->Owner().SetLocalScale(Vector3(_isBottomPopup ? 1 : SmallScale));
  showLogic();
  // Whoever heard that the popup is shown may have closed it again.
  if (!sequence.IsActive()) return;
  _isBottomPopup ? Rise(sequence) : Swell(sequence);
}

void RewardedPopupAnimation::PlayHide(Action hideLogic, Action onComplete) {
  const Sequence sequence = Restart().OnComplete([this, hideLogic, onComplete] {
    // The exit leaves the content transparent and perhaps small, so both are put back before
    // hideLogic runs.
    _content->SetAlpha(1);
    _content->Owner().SetLocalScale(Vector3(1));
    hideLogic();
    onComplete();
  });
  _isBottomPopup ? Sink(sequence) : Shrink(sequence);
}

Sequence RewardedPopupAnimation::Restart() {
  // Without this a hide that interrupts a show would leave two sequences pulling at the same alpha
  // and scale.
  _sequence.Kill();
  const Sequence sequence = Tweens::NewSequence(this).SetUnscaled();
  _sequence = sequence;
  return sequence;
}

// Using one point for anchors and pivot makes the zero position mean centred for (0.5, 0.5), and
// resting on the bottom edge for (0.5, 0).
void RewardedPopupAnimation::Anchor(Vector2 point) const {
  _contentRt->SetAnchors({point, point});
  _contentRt->SetPivot(point);
  _contentRt->SetAnchoredPosition(Vector2(0));
}

// The curve peaks at about 1.13 a little past half way, so the scale reaches about 0.785 + 0.215 *
// 1.13 = 1.03 before it settles at 1.
void RewardedPopupAnimation::Swell(const Sequence& sequence) const {
  Anchor(Vector2(0.5f));
  sequence.Append(_background->FadeTo(1, DimSeconds).SetEase(Ease::InOutCirc))
      .Join(_content->FadeTo(1, SwellSeconds).SetEase(SwellCurve()))
      .Join(Tweens::Scale(_content->Owner(), Vector3(1), SwellSeconds).SetEase(SwellCurve()));
}

void RewardedPopupAnimation::Shrink(const Sequence& sequence) const {
  sequence.Append(_background->FadeTo(0, ShrinkSeconds).SetEase(Ease::OutCubic))
      .Join(_content->FadeTo(0, ShrinkSeconds).SetEase(Ease::OutCubic))
      .Join(Tweens::Scale(_content->Owner(), Vector3(SmallScale), ShrinkSeconds).SetEase(Ease::OutCubic));
}

void RewardedPopupAnimation::Rise(const Sequence& sequence) const {
  Anchor({0.5f, 0});
  // Starts half sunk: a sheet 400 high begins at -200, with its lower half beneath the edge.
  _contentRt->SetAnchoredY(-_contentRt->Height() / 2);
  // The sheet rests above the unsafe strip at the bottom. A safe area that begins at 34, with the
  // default offset of 4, gives 38.
  const float restY = ScreenUtils::ScaledSafeArea(_fullRt->GetRect()).y + _bottomOffsetForBottomContent;
  sequence.Append(_background->FadeTo(1, DimSeconds).SetEase(SheetCurve()))
      .Join(_content->FadeTo(1, SheetFadeSeconds).SetEase(SheetCurve()))
      .Join(_contentRt->AnchoredMoveYTo(restY, RiseSeconds).SetEase(RiseCurve()));
}

void RewardedPopupAnimation::Sink(const Sequence& sequence) const {
  sequence.Append(_background->FadeTo(0, SinkSeconds).SetEase(SheetCurve()))
      .Join(_content->FadeTo(0, SinkSeconds).SetEase(SheetCurve()))
      .Join(_contentRt->AnchoredMoveYTo(-_contentRt->Height() / 2, SinkSeconds).SetEase(SheetCurve()));
}

void RotationObject::Describe(TypeBuilder<RotationObject>& type) {
  type.Base<Behaviour>().Field("cycleTime", &RotationObject::_cycleTime);
}

void RotationObject::OnEnabled() {
  const auto turnTo = [this](float degrees) { Owner().SetLocalEulerAngles({0, 0, degrees}); };
  turnTo(0);
  // A quarter of the way through a cycle the angle is -90. The linear easing keeps the speed even
  // where one turn runs into the next.
  _turning =
      Tweens::Value(this, 0.0f, -360, _cycleTime, turnTo).SetEase(Ease::Linear).SetLoops(-1).SetUnscaled();
}

}  // namespace plumbay
