// A number that counts up to each new value. Its field has two widths, so that the count does not jostle its
// neighbours.
#pragma once

#include "engine/scene/behaviour.h"

namespace plumbay {

class CultureNumberFormatter;
class LayoutElement;
class Text;

// Grouped digits, no decimals.
std::string FormatScore(const CultureNumberFormatter& formatter, int score);

class AnimatedScore : public Behaviour {
 public:
  static constexpr float ThreeLettersWidth = 30;
  static constexpr float FourLettersWidth = 44;

  static void Describe(TypeBuilder<AnimatedScore>& type);

  void Initialize(std::shared_ptr<CultureNumberFormatter> formatter) {
    _numberFormatter = std::move(formatter);
  }
  void SetStartingScore(int score);
  void SetScores(int targetScore);
  Text& ScoreText() const { return *_scoresText; }

 private:
  void OnChangeScoreValue(float share);
  void ShowValue(int value);

  Ref<Text> _scoresText;
  Ref<LayoutElement> _textElement;
  int _startScore = 0;
  int _targetScore = 0;
  int _currentVisibleScore = 0;
  std::shared_ptr<CultureNumberFormatter> _numberFormatter;
};

}  // namespace plumbay
