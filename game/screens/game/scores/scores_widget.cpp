/*
 * Keeps the player's number and bar in step with the scores manager, and picks the widget template
 * for a player mode. Initialize has to come before Subscribe, because it stores the manager and
 * the formatter that the rest uses. Score updates arrive only between Subscribe and Unsubscribe
 * and are animated through CountTo, while ShowAtOnce sets number and bar without motion.
 */
#include "game/screens/game/scores/scores_widget.h"

#include "engine/base/type_table.h"
#include "engine/ui/canvas/canvas_group.h"
#include "game/screens/game/scores/animated_score.h"
#include "game/screens/game/scores/progress_bar.h"
#include "modules/localization/localization_controller.h"

namespace plumbay {

void ScoresWidget::Describe(TypeBuilder<ScoresWidget>& type) {
  type.Base<Behaviour>()
      .Field("canvasGroup", &ScoresWidget::_canvasGroup)
      .OptionalField("targetScore", &ScoresWidget::_targetScore)
      .Field("playerScore", &ScoresWidget::_playerScore)
      .Field("progressBarPlayer", &ScoresWidget::_progressBarPlayer);
}

void ScoresWidget::Initialize(const ILocalizationController& localization,
                              std::shared_ptr<IScoresManager> scores) {
  _numberFormatter = localization.NumberFormatter();
  _scoresManager = std::move(scores);
  if (_targetScore) {
    _targetScore->Initialize(_numberFormatter);
    _targetScore->SetStartingScore(_scoresManager->TargetScore());
  }
  _playerScore->Initialize(_numberFormatter);
  ShowAtOnce(*_playerScore, *_progressBarPlayer, _scoresManager->Scores());
}

void ScoresWidget::Subscribe() {
  ShowAtOnce(*_playerScore, *_progressBarPlayer, _scoresManager->Scores());
  _scoresManager->ScoresUpdated.Add(this, &ScoresWidget::SetPlayerScore);
}

void ScoresWidget::Unsubscribe() {
  _scoresManager->ScoresUpdated.Remove(this, &ScoresWidget::SetPlayerScore);
}

// There is nothing to celebrate here, but the one-frame wait lets a caller await this widget just
// like one that overrides it.
Routine ScoresWidget::PlayTargetScoreReachedAnimation(WinnerType /*winner*/) { co_await NextFrame(); }

void ScoresWidget::ShowAtOnce(AnimatedScore& number, ProgressBar& bar, int score) const {
  number.SetStartingScore(score);
  bar.SetProgress(ShareOfTarget(score), /*shouldAnimate=*/false);
}

void ScoresWidget::CountTo(AnimatedScore& number, ProgressBar& bar, int score) {
  number.SetScores(score);
  bar.SetProgress(ShareOfTarget(score), /*shouldAnimate=*/true);
  // Tested on every update, so the hide animation starts again for each further score at or above
  // the target, not just the first.
  if (score >= _scoresManager->TargetScore()) PlayHideTargetScoreAnimation();
}

float ScoresWidget::ShareOfTarget(int score) const {
  // The floor of 1 keeps a target of 0 from dividing by zero. The share may pass 1, as 120 of 100
  // gives 1.2, and the bar clamps it.
  return static_cast<float>(score) / static_cast<float>(std::max(_scoresManager->TargetScore(), 1));
}

void ScoresWidgetProvider::Describe(TypeBuilder<ScoresWidgetProvider>& type) {
  type.Base<Asset>()
      .Field("single", &ScoresWidgetProvider::_scoresWidgetTemplate)
      .Field("multiplayer", &ScoresWidgetProvider::_scoresWidgetMultiplayerTemplate);
}

Ref<ScoresWidget> ScoresWidgetProvider::ProvideTemplate(PlayerModeType mode) const {
  // Both single modes share a template. A value outside these cases falls through to the throw.
  switch (mode) {
    case PlayerModeType::SinglePlayer:
    case PlayerModeType::SingleBot:
      return _scoresWidgetTemplate.Load();
    case PlayerModeType::Multiplayer:
      return _scoresWidgetMultiplayerTemplate.Load();
  }
  throw std::out_of_range("No scores widget for this player mode");
}

}  // namespace plumbay
