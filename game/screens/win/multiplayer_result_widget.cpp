/*
 * Fills the two score panels shown after a level against the bot. SetData formats both totals with
 * the number formatter of the localization it is given and passes each panel its text and badge
 * state.
 */
#include "game/screens/win/multiplayer_result_widget.h"

#include "engine/base/type_table.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/text/text.h"
#include "game/screens/game/scores/animated_score.h"
#include "modules/localization/localization_controller.h"

namespace plumbay {

void PlayerResultWidget::Describe(TypeBuilder<PlayerResultWidget>& type) {
  type.Base<Behaviour>()
      .Field("scoreText", &PlayerResultWidget::_scoreText)
      .Field("winnerBadge", &PlayerResultWidget::_winnerBadge);
}

void PlayerResultWidget::SetScore(std::string text) { _scoreText->SetText(std::move(text)); }

void MultiplayerResultWidget::Describe(TypeBuilder<MultiplayerResultWidget>& type) {
  type.Base<Behaviour>()
      .Field("player", &MultiplayerResultWidget::_playerResultWidget)
      .Field("opponent", &MultiplayerResultWidget::_opponentResultWidget)
      .Field("canvasGroup", &MultiplayerResultWidget::_canvasGroup);
}

void MultiplayerResultWidget::SetData(const IScoresManager& scores, WinnerType winner,
                                      const ILocalizationController& localization) {
  // Both scores go through the same formatter, so their digits are grouped alike; the localization
  // must already have one when this runs.
  const CultureNumberFormatter& formatter = *localization.NumberFormatter();
  // Each badge is set on or off on every call, so filling the widget again with another winner
  // leaves no old badge lit.
  _playerResultWidget->SetWinnerBadge(winner == WinnerType::Player);
  _playerResultWidget->SetScore(FormatScore(formatter, scores.Scores()));
  _opponentResultWidget->SetWinnerBadge(winner == WinnerType::Opponent);
  _opponentResultWidget->SetScore(FormatScore(formatter, scores.ScoresBot()));
}

}  // namespace plumbay
