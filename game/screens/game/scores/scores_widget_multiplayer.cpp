/*
 * Adds the bot's side to the base widget, dims the side that is not on turn, and has a second,
 * coloured copy of the target appear for the winner. Initialize, Subscribe and Unsubscribe call
 * the base first, since it stores the formatter and the manager that the bot's side also needs.
 * The base's CountTo hides the centre target once either score reaches it, whereas the celebration
 * plays only when a caller runs its routine.
 */
#include "game/screens/game/scores/scores_widget_multiplayer.h"

#include "engine/base/type_table.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/screens/game/celebration/stars_animator.h"
#include "game/screens/game/scores/animated_score.h"
#include "game/screens/game/scores/progress_bar.h"
#include "game/screens/kit/design_constants.h"

namespace plumbay {
namespace {

constexpr float HighlightDuration = 0.3f;
constexpr float TargetScoreFadeOutDuration = 0.1f;
constexpr float TargetScoreFadeOutDelay = 0.18f;
constexpr float TargetScoreFadeOutScale = 0.3f;
constexpr float TargetScoreFadeInDuration = 0.4f;
constexpr float TargetScoreFadeInDelay = 0.03f;
constexpr float TextAlphaInactive = 0.3f;
constexpr float TextAlphaActive = 1;
constexpr float ProgressAlphaInactive = 0.5f;
constexpr float ProgressAlphaActive = 1;

}  // namespace

void ScoresWidgetMultiplayer::Side::Describe(TypeBuilder<Side>& type) {
  type.Field("color", &Side::OwnColor)
      .Field("highlight", &Side::Highlight)
      .Field("label", &Side::Label)
      .Field("progress", &Side::Progress);
}

void ScoresWidgetMultiplayer::Describe(TypeBuilder<ScoresWidgetMultiplayer>& type) {
  using Self = ScoresWidgetMultiplayer;
  type.Base<ScoresWidget>()
      .Field("botScore", &Self::_botScore)
      .Field("progressBarBot", &Self::_progressBarBot)
      .Field("centerCanvasGroup", &Self::_centerCanvasGroup)
      .Field("targetText", &Self::_targetText)
      .Field("animatedTargetScoreCanvasGroup", &Self::_animatedTargetScoreCanvasGroup)
      .Field("animatedTargetScoreText", &Self::_animatedTargetScoreText)
      .Field("starsAnimator", &Self::_starsAnimator)
      .Field("player", &Self::_player)
      .Field("opponent", &Self::_opponent)
      .Field("colorInactive", &Self::_colorInactive)
      .Field("colorScoreInactive", &Self::_colorScoreInactive);
}

void ScoresWidgetMultiplayer::Initialize(const ILocalizationController& localization,
                                         std::shared_ptr<IScoresManager> scores) {
  ScoresWidget::Initialize(localization, std::move(scores));
  _botScore->Initialize(_numberFormatter);
  ShowAtOnce(*_botScore, *_progressBarBot, _scoresManager->ScoresBot());

  const std::string target = FormatScore(*_numberFormatter, _scoresManager->TargetScore());
  _targetText->SetText(target);
  // The centre copy starts visible and the celebration copy hidden. They later change places: one
  // fades out when the target is reached, the other fades in for the winner.
  _centerCanvasGroup->SetAlpha(1);
  _animatedTargetScoreText->SetText(target);
  _animatedTargetScoreCanvasGroup->SetAlpha(0);
}

void ScoresWidgetMultiplayer::Subscribe() {
  ScoresWidget::Subscribe();
  ShowAtOnce(*_botScore, *_progressBarBot, _scoresManager->ScoresBot());
  _scoresManager->BotScoresUpdated.Add(this, &ScoresWidgetMultiplayer::SetBotScores);
}

void ScoresWidgetMultiplayer::Unsubscribe() {
  ScoresWidget::Unsubscribe();
  _scoresManager->BotScoresUpdated.Remove(this, &ScoresWidgetMultiplayer::SetBotScores);
}

// Both sides join one sequence, so one lights up while the other dims. Each is compared on its
// own, so a value that names neither side would dim both.
Sequence ScoresWidgetMultiplayer::PlayHighlightPlayerAnimation(PlayerType playerType) {
  const Sequence sequence = Tweens::NewSequence(this);
  AddHighlight(sequence, _player, _playerScore->ScoreText(), playerType == PlayerType::Player);
  AddHighlight(sequence, _opponent, _botScore->ScoreText(), playerType == PlayerType::Opponent);
  return sequence;
}

// Adds to the caller's sequence and gives end values only, so each part moves on from how it looks
// now. An inactive side ends with its label at 0.3 and its bar at 0.5 alpha, and both return to 1
// on its turn.
void ScoresWidgetMultiplayer::AddHighlight(const Sequence& sequence, const Side& side, Text& score,
                                           bool isActive) const {
  sequence.Join(side.Highlight->ColorTo(isActive ? side.OwnColor : _colorInactive, HighlightDuration))
      .Join(score.ColorTo(isActive ? side.OwnColor : _colorScoreInactive, HighlightDuration))
      .Join(side.Label->FadeTo(isActive ? TextAlphaActive : TextAlphaInactive, HighlightDuration))
      .Join(side.Progress->FadeTo(isActive ? ProgressAlphaActive : ProgressAlphaInactive, HighlightDuration));
}

// The sign is taken per axis and drops the size: a mirrored scale of (-1, 1, 1) ends at (-0.3,
// 0.3, 0.3), so the text shrinks without flipping over.
void ScoresWidgetMultiplayer::PlayHideTargetScoreAnimation() {
  // Scaled, not set: the text is mirrored in a right-to-left window.
  const Vector3 scale = glm::sign(_targetText->Owner().LocalScale()) * TargetScoreFadeOutScale;
  // The fade and the shrink run together after the delay and are over at 0.28 seconds, just within
  // the 0.3 that the score takes to count up.
  Tweens::NewSequence(this)
      .AppendInterval(TargetScoreFadeOutDelay)
      .Append(_centerCanvasGroup->FadeTo(0, TargetScoreFadeOutDuration).SetEase(Ease::Linear))
      .Join(Tweens::Scale(_targetText->Owner(), scale, TargetScoreFadeOutDuration).SetEase(Ease::Linear));
}

Routine ScoresWidgetMultiplayer::PlayTargetScoreReachedAnimation(WinnerType winner) {
  const Color color = (winner == WinnerType::Player ? _player : _opponent).OwnColor;
  _animatedTargetScoreText->SetColor(color);
  CanvasGroup& group = *_animatedTargetScoreCanvasGroup;
  // Not awaited: the target grows in beside the stars and is done after 0.43 seconds, while the
  // routine lasts as long as the stars do.
  Tweens::NewSequence(&group)
      .AppendInterval(TargetScoreFadeInDelay)
      .Append(group.FadeTo(1, TargetScoreFadeInDuration).SetEase(DesignConstants::CurveStarsAnimation))
      .Join(Tweens::Scale(group.Owner(), Vector3(1), TargetScoreFadeInDuration)
                .From(Vector3(0))
                .SetEase(DesignConstants::CurveStarsAnimation));
  co_await _starsAnimator->Play(color);
}

}  // namespace plumbay
