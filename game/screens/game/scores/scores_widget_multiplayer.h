// The scores against the bot: a side each, with the target between them. It shows whose turn it is, and
// celebrates the winner.
#pragma once

#include "game/screens/game/scores/scores_widget.h"

namespace plumbay {

class Image;
class StarsAnimator;
class Text;

class ScoresWidgetMultiplayer : public ScoresWidget {
 public:
  // What lights up on one side's turn.
  struct Side {
    Color OwnColor;
    Ref<Image> Highlight;
    Ref<CanvasGroup> Label, Progress;

    static void Describe(TypeBuilder<Side>& type);
  };

  static void Describe(TypeBuilder<ScoresWidgetMultiplayer>& type);

  void Initialize(const ILocalizationController& localization,
                  std::shared_ptr<IScoresManager> scores) override;
  void Subscribe() override;
  void Unsubscribe() override;
  Sequence PlayHighlightPlayerAnimation(PlayerType playerType) override;
  // Ends with the stars. A draw has the bot's colour.
  Routine PlayTargetScoreReachedAnimation(WinnerType winner) override;

 private:
  void PlayHideTargetScoreAnimation() override;
  void SetBotScores(int score) { CountTo(*_botScore, *_progressBarBot, score); }
  void AddHighlight(const Sequence& sequence, const Side& side, Text& score, bool isActive) const;

  Ref<AnimatedScore> _botScore;
  Ref<ProgressBar> _progressBarBot;
  Ref<CanvasGroup> _centerCanvasGroup;
  Ref<Text> _targetText;
  // A second copy of the target, for the celebration.
  Ref<CanvasGroup> _animatedTargetScoreCanvasGroup;
  Ref<Text> _animatedTargetScoreText;
  Ref<StarsAnimator> _starsAnimator;
  Side _player, _opponent;
  Color _colorInactive, _colorScoreInactive;
};

}  // namespace plumbay
