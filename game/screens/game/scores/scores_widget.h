// The strip at the top of the game screen: the score, the target and a bar between them.
#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "game/rules/players.h"

namespace plumbay {

class AnimatedScore;
class CanvasGroup;
class CultureNumberFormatter;
class ILocalizationController;
class ProgressBar;

class ScoresWidget : public Behaviour {
 public:
  static void Describe(TypeBuilder<ScoresWidget>& type);

  CanvasGroup& Group() const { return *_canvasGroup; }

  virtual void Initialize(const ILocalizationController& localization,
                          std::shared_ptr<IScoresManager> scores);
  // Play goes on under other windows, so this first catches up with the scores.
  virtual void Subscribe();
  virtual void Unsubscribe();

  // Alone there are no turns, and the sequence is empty.
  virtual Sequence PlayHighlightPlayerAnimation(PlayerType /*playerType*/) { return {}; }
  virtual Routine PlayTargetScoreReachedAnimation(WinnerType winner);

 protected:
  virtual void PlayHideTargetScoreAnimation() {}

  // For either side.
  void ShowAtOnce(AnimatedScore& number, ProgressBar& bar, int score) const;
  void CountTo(AnimatedScore& number, ProgressBar& bar, int score);

  Ref<AnimatedScore> _playerScore;
  std::shared_ptr<IScoresManager> _scoresManager;
  std::shared_ptr<CultureNumberFormatter> _numberFormatter;

 private:
  void SetPlayerScore(int score) { CountTo(*_playerScore, *_progressBarPlayer, score); }
  float ShareOfTarget(int score) const;

  Ref<CanvasGroup> _canvasGroup;
  Ref<AnimatedScore> _targetScore;  // Optional.
  Ref<ProgressBar> _progressBarPlayer;
};

// Chooses the widget's template, and loads only that one.
class ScoresWidgetProvider : public Asset {
 public:
  static void Describe(TypeBuilder<ScoresWidgetProvider>& type);

  // Throws std::out_of_range for an unknown mode.
  Ref<ScoresWidget> ProvideTemplate(PlayerModeType mode) const;

 private:
  LazyRef<ScoresWidget> _scoresWidgetTemplate, _scoresWidgetMultiplayerTemplate;
};

}  // namespace plumbay
