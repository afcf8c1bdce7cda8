/*
 * Shows a score as formatted text and counts it towards a new value over 0.3 seconds. Setting a
 * starting score jumps and setting a new score tweens, and both end in ShowValue, which records
 * the number on screen as the start of the next count. Initialize must supply the formatter first.
 */
#include "game/screens/game/scores/animated_score.h"

#include "engine/base/type_table.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text/text.h"
#include "modules/localization/culture/culture_number_formatter.h"

namespace plumbay {
namespace {

constexpr float CountSeconds = 0.3f;
constexpr int LargestOfThreeLetters = 999;

}  // namespace

std::string FormatScore(const CultureNumberFormatter& formatter, int score) {
  return formatter.FormatNumber(score, "N0");
}

void AnimatedScore::Describe(TypeBuilder<AnimatedScore>& type) {
  type.Base<Behaviour>()
      .Field("scoresText", &AnimatedScore::_scoresText)
      .Field("textElement", &AnimatedScore::_textElement);
}

void AnimatedScore::SetStartingScore(int score) {
  // A count that is still running now has nowhere else to go.
  _startScore = _targetScore = score;
  ShowValue(score);
}

void AnimatedScore::SetScores(int targetScore) {
  _startScore = _currentVisibleScore;
  _targetScore = targetScore;
  Tweens::Value(this, 0.0f, 1, CountSeconds, [this](float share) { OnChangeScoreValue(share); });
}

void AnimatedScore::OnChangeScoreValue(float share) {
  // The cast drops the fraction: from 10 to 15, half way is 12.5 and shows 12, while a share of 1
  // gives exactly 15.
  ShowValue(static_cast<int>(std::lerp(_startScore, _targetScore, Clamp01(share))));
}

void AnimatedScore::ShowValue(int value) {
  _currentVisibleScore = value;
  _scoresText->SetText(FormatScore(*_numberFormatter, value));
  _textElement->SetMinWidth(value > LargestOfThreeLetters ? FourLettersWidth : ThreeLettersWidth);
}

}  // namespace plumbay
