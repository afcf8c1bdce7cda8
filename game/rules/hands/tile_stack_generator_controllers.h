// Deals whole hands. A controller lives for one level.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/rules/hands/tile_stack_generators.h"

namespace plumbay {

class ITileStackGeneratorController {
 public:
  virtual ~ITileStackGeneratorController() = default;

  virtual void Initialize(std::shared_ptr<const IGeneratorSettings> settings,
                          std::shared_ptr<const IScoresManager> scoresManager,
                          const std::string& levelId) = 0;
  virtual std::vector<TileStackData> DrawHand(PlayerType playerType) = 0;
};

// When all tops are of one colour, the first stack that can brings its bottom group to the top.
void CorrectTopColor(std::vector<TileStackData>& stacks);

// Chance alone. It serves both sides of a level against the bot.
class TileStackGeneratorControllerDefault : public ITileStackGeneratorController {
 public:
  void Initialize(std::shared_ptr<const IGeneratorSettings> settings,
                  std::shared_ptr<const IScoresManager> scoresManager, const std::string& levelId) override;
  std::vector<TileStackData> DrawHand(PlayerType playerType) override;

 private:
  TileStackGeneratorDefault _stackGenerator;
};

// Watches the board and the score: it helps in stage 1, leaves stage 2 to chance and hinders in stage 3.
class TileStackGeneratorControllerSmartStacks : public ITileStackGeneratorController {
 public:
  explicit TileStackGeneratorControllerSmartStacks(std::shared_ptr<const FieldAnalyzer> fieldAnalyzer)
      : _fieldAnalyzer(std::move(fieldAnalyzer)) {}

  void Initialize(std::shared_ptr<const IGeneratorSettings> settings,
                  std::shared_ptr<const IScoresManager> scoresManager, const std::string& levelId) override;
  std::vector<TileStackData> DrawHand(PlayerType playerType) override;

 private:
  void SetStage(SmartStackStage stage);

  std::shared_ptr<const FieldAnalyzer> _fieldAnalyzer;
  std::shared_ptr<const IGeneratorSettings> _settings;
  std::shared_ptr<const IScoresManager> _scoresManager;
  std::unique_ptr<TileStackGeneratorBase> _stackGenerator;
  std::unique_ptr<TileStackGeneratorBase> _stackGeneratorFallback;
  SmartStackStage _stage = SmartStackStage::Stage1;
  SmartStackSegmentSettings _smartSegment;
};

// The script's stacks for the player, chance for the bot.
class TileStackGeneratorControllerTutorial : public ITileStackGeneratorController {
 public:
  void Initialize(std::shared_ptr<const IGeneratorSettings> settings,
                  std::shared_ptr<const IScoresManager> scoresManager, const std::string& levelId) override;
  std::vector<TileStackData> DrawHand(PlayerType playerType) override;

 private:
  TileStackGeneratorTutorial _stackGenerator;
  TileStackGeneratorDefault _stackGeneratorFallback;
};

// Deals the tutorial's hands until `tutorialFinished` is raised, and the ordinary ones from then on.
class TileStackGeneratorManager : public ITileStackGeneratorController {
 public:
  TileStackGeneratorManager(Event<>& tutorialFinished, std::shared_ptr<const FieldAnalyzer> fieldAnalyzer);

  void Initialize(std::shared_ptr<const IGeneratorSettings> settings,
                  std::shared_ptr<const IScoresManager> scoresManager, const std::string& levelId) override;
  std::vector<TileStackData> DrawHand(PlayerType playerType) override;

 private:
  void OnTutorialFinished();

  std::shared_ptr<const FieldAnalyzer> _fieldAnalyzer;
  std::shared_ptr<const IGeneratorSettings> _settings;
  std::shared_ptr<const IScoresManager> _scoresManager;
  std::string _levelId;
  std::unique_ptr<ITileStackGeneratorController> _stackGeneratorController;
  Connection _tutorialFinished;
};

namespace TileStackGeneratorProvider {

// The controller for ordinary play, yet to be initialised.
std::unique_ptr<ITileStackGeneratorController> GetTileStackGenerator(
    const IGeneratorSettings& settings, std::shared_ptr<const FieldAnalyzer> fieldAnalyzer);

}  // namespace TileStackGeneratorProvider
}  // namespace plumbay
