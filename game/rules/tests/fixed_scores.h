/*
 * Gives tests scores that they set by field: the scoring calls change nothing, and the target
 * stays at 100.
 */
#pragma once

#include "game/rules/players.h"

namespace plumbay {

struct FixedScores : IScoresManager {
  int Player = 0;
  int Bot = 0;

  int Scores() const override { return Player; }
  int ScoresBot() const override { return Bot; }
  int TargetScore() const override { return 100; }
  void ApplyScoresFromSave(int /*amount*/) override {}
  void ScoreTiles(int /*amount*/) override {}
};

}  // namespace plumbay
