// The ways of making one stack. Which of them deal a hand is the game's lever on difficulty.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/rules/field_analyzer.h"
#include "game/rules/hands/generator_settings.h"
#include "game/rules/hands/tiles_pool.h"

namespace plumbay {

class TileStackGeneratorBase {
 public:
  virtual ~TileStackGeneratorBase() = default;

  void Initialize(std::shared_ptr<const IGeneratorSettings> settings,
                  std::shared_ptr<const IScoresManager> scoresManager);
  // Once per hand. Both sides' segments follow the human's score.
  virtual void Prepare(PlayerType playerType);
  // Nothing leaves the slot to another generator.
  virtual std::optional<TileStackData> GenerateTileStackData() = 0;

 protected:
  struct Shape {
    int Size = 0;    // Tiles.
    int Colors = 0;  // Groups; at most Size.
  };

  Shape DrawShape() const;
  // The level's colours that are in play in this segment.
  std::vector<TileType> SegmentColors() const;

 private:
  std::shared_ptr<const IGeneratorSettings> _settings;
  std::shared_ptr<const IScoresManager> _scoresManager;
  LevelColors _colorsList{};
  SegmentSettings _segmentSettings;
};

// Size and number of colours by the segment's weights; the rest is chance.
class TileStackGeneratorDefault : public TileStackGeneratorBase {
 public:
  std::optional<TileStackData> GenerateTileStackData() override;
};

// Help for a board that is half covered: one stack a hand that would complete a clear on some free cell.
class TileStackGeneratorEasy : public TileStackGeneratorBase {
 public:
  explicit TileStackGeneratorEasy(std::shared_ptr<const FieldAnalyzer> fieldAnalyzer)
      : _fieldAnalyzer(std::move(fieldAnalyzer)) {}

  void Prepare(PlayerType playerType) override;
  std::optional<TileStackData> GenerateTileStackData() override;

 private:
  std::shared_ptr<const FieldAnalyzer> _fieldAnalyzer;
  int _currentProgress = 0;  // Percent of the cells covered.
  int _counter = 0;
};

// Up to two stacks a hand that complete a clear nowhere.
class TileStackGeneratorHard : public TileStackGeneratorBase {
 public:
  explicit TileStackGeneratorHard(std::shared_ptr<const FieldAnalyzer> fieldAnalyzer)
      : _fieldAnalyzer(std::move(fieldAnalyzer)) {}

  void Prepare(PlayerType playerType) override;
  std::optional<TileStackData> GenerateTileStackData() override;

 private:
  std::shared_ptr<const FieldAnalyzer> _fieldAnalyzer;
  bool _isFieldClear = false;
  TilesPool _pool;
  int _counter = 0;
};

// Ignores the weights: 1 to 9 tiles in any number of the segment's colours.
class TileStackGeneratorHardRandom : public TileStackGeneratorBase {
 public:
  std::optional<TileStackData> GenerateTileStackData() override;
};

// The three stacks that the tutorial's script is written for. It needs no initialising.
class TileStackGeneratorTutorial : public TileStackGeneratorBase {
 public:
  void Prepare(PlayerType playerType) override;
  std::optional<TileStackData> GenerateTileStackData() override;

 private:
  size_t _step = 0;
};

}  // namespace plumbay
