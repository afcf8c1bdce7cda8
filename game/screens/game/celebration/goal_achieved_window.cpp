/*
 * Plays the message for a reached goal: the background fades in, the score and its label slide
 * together, hold, then slide on and fade out. One tween sequence times the texts and the
 * particles, and the returned routine ends with it.
 */
#include "game/screens/game/celebration/goal_achieved_window.h"

#include "engine/base/type_table.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/text/text.h"
#include "game/screens/kit/design_constants.h"

namespace plumbay {
namespace {

// The fades run beside the longer moves and add no time: 0.3 + 0.6 + 1.7 + 0.3 gives the 2.9 s
// that the header promises, so a change to a sleep or a move must be carried over there.
constexpr float SleepBeforeFadeInTime = 0.3f;
constexpr float SleepBeforeFadeOutTime = 1.7f;
constexpr float FadeInTime = 0.5f;
constexpr float FadeInMoveTime = 0.6f;
constexpr float FadeOutTime = 0.2f;
constexpr float FadeOutMoveTime = 0.3f;
constexpr float TargetScoreDeltaY = 20;
constexpr float LabelDeltaY = 30;
constexpr float FadeOutDeltaY = 30;

}  // namespace

void GoalAchievedWindow::Describe(TypeBuilder<GoalAchievedWindow>& type) {
  using Self = GoalAchievedWindow;
  type.Base<Behaviour>()
      .Field("background", &Self::_backgroundCanvasGroup)
      .Field("targetScore", &Self::_targetScoreCanvasGroup)
      .Field("targetScoreText", &Self::_targetScoreText)
      .Field("labelText", &Self::_labelText)
      .Field("particles", &Self::_particles);
}

Routine GoalAchievedWindow::PlayShowAnimation(std::string targetScore) {
  RectTransform& score = RectOf(*_targetScoreCanvasGroup);
  RectTransform& label = RectOf(*_labelText);
  // The template's positions are the resting places, so they are read before any tween moves the
  // texts. With scoreY at 100 the score starts at 120, rests at 100 and ends at 70, which a second
  // showing would take for its resting place.
  const float scoreY = score.AnchoredPosition().y, labelY = label.AnchoredPosition().y;
  const Easing curve = DesignConstants::CurveDefault;

  _targetScoreText->SetText(std::move(targetScore));
  // Not part of the sequence, so the background starts at once, during the wait of 0.3 s before
  // the texts.
  _backgroundCanvasGroup->FadeTo(1, FadeInTime).From(0).SetEase(curve);
  // Join starts a tween together with the last Append. The particles therefore come on after 0.9
  // s, once both texts are at rest.
  const Sequence sequence =
      Tweens::NewSequence(this)
          .AppendInterval(SleepBeforeFadeInTime)
          .Append(
              score.AnchoredMoveYTo(scoreY, FadeInMoveTime).From(scoreY + TargetScoreDeltaY).SetEase(curve))
          .Join(label.AnchoredMoveYTo(labelY, FadeInMoveTime).From(labelY - LabelDeltaY).SetEase(curve))
          .Join(_targetScoreCanvasGroup->FadeTo(1, FadeInTime).From(0).SetEase(curve))
          .Join(_labelText->FadeTo(1, FadeInTime).From(0).SetEase(curve))
          .AppendCallback([this] { _particles->SetActive(true); })
          .AppendInterval(SleepBeforeFadeOutTime)
          .Append(score.AnchoredMoveYTo(scoreY - FadeOutDeltaY, FadeOutMoveTime).SetEase(curve))
          .Join(label.AnchoredMoveYTo(labelY - FadeOutDeltaY, FadeOutMoveTime).SetEase(curve))
          .Join(_targetScoreCanvasGroup->FadeTo(0, FadeOutTime).SetEase(curve))
          .Join(_labelText->FadeTo(0, FadeOutTime).SetEase(curve));
  co_await sequence;
}

}  // namespace plumbay
