/*
 * Fills each hand slot by slot from a main generator, with a second one for the slots that the
 * first passes on. The manager forwards to one controller at a time: the tutorial's at first, then
 * the one the provider picks from the settings. A controller has to be initialised before it
 * deals, so the manager keeps the settings, scores and level id to pass on to the later one. The
 * smart controller also swaps its pair of generators whenever the score moves it to another stage.
 */
#include "game/rules/hands/tile_stack_generator_controllers.h"

#include <algorithm>

#include "game/rules/constants.h"
#include "game/rules/draws.h"

namespace plumbay {
namespace {

// `fallback` fills the slots that `generator` passes on, and never passes itself.
std::vector<TileStackData> FillHand(PlayerType playerType, TileStackGeneratorBase& generator,
                                    TileStackGeneratorBase& fallback) {
  // Both are prepared before the first slot, because Prepare picks the score segment and restarts
  // the per-hand counters.
  generator.Prepare(playerType);
  fallback.Prepare(playerType);
  std::vector<TileStackData> stacks;
  for (int slot = 0; slot < Constants::Plumbay::TileStacksInHand; ++slot) {
    std::optional<TileStackData> stack = generator.GenerateTileStackData();
    // value() throws if the fallback has no stack either, so a hand never comes out short.
    stacks.push_back(stack ? std::move(*stack) : fallback.GenerateTileStackData().value());
  }
  return stacks;
}

// For generators that never pass. The same object is prepared twice, which only sets the same
// state again.
std::vector<TileStackData> FillHand(PlayerType playerType, TileStackGeneratorBase& generator) {
  return FillHand(playerType, generator, generator);
}

}  // namespace

void CorrectTopColor(std::vector<TileStackData>& stacks) {
  const auto differing =
      std::ranges::adjacent_find(stacks, std::not_equal_to(), &TileStackData::TopTileTypeStraight);
  // No differing pair of neighbours means that all tops match. A hand of one stack or none also
  // gets past this line, as it has no pairs.
  if (differing != stacks.end()) return;
  const auto mixed = std::ranges::find_if(stacks, [](const auto& stack) { return stack.GroupsCount() > 1; });
  // Groups are stored from the bottom up, so the first moves to the end: yellow, blue, red with
  // red on top becomes blue, red, yellow with yellow on top. If every stack has a single group,
  // the hand stays as it is.
  if (mixed != stacks.end()) std::ranges::rotate(mixed->Tiles, mixed->Tiles.begin() + 1);
}

void TileStackGeneratorControllerDefault::Initialize(std::shared_ptr<const IGeneratorSettings> settings,
                                                     std::shared_ptr<const IScoresManager> scoresManager,
                                                     const std::string& /*levelId*/) {
  _stackGenerator.Initialize(std::move(settings), std::move(scoresManager));
}

std::vector<TileStackData> TileStackGeneratorControllerDefault::DrawHand(PlayerType playerType) {
  std::vector<TileStackData> stacks = FillHand(playerType, _stackGenerator);
  CorrectTopColor(stacks);
  return stacks;
}

void TileStackGeneratorControllerSmartStacks::Initialize(std::shared_ptr<const IGeneratorSettings> settings,
                                                         std::shared_ptr<const IScoresManager> scoresManager,
                                                         const std::string& levelId) {
  _settings = std::move(settings);
  _scoresManager = std::move(scoresManager);
  _smartSegment = _settings->GetSmartStackSegmentSettingsByLevelId(levelId);
  // Comes last, because it passes the settings and scores stored above to the new generators. It
  // also makes sure that a pair exists before the first hand, as DrawHand builds one only when the
  // stage changes.
  SetStage(SmartStackStage::Stage1);
}

// Builds a fresh pair, so nothing carries over from the earlier stage. Stage 2's main generator
// never passes, which leaves its fallback idle; stage 3 replaces the fallback as well.
void TileStackGeneratorControllerSmartStacks::SetStage(SmartStackStage stage) {
  _stage = stage;
  _stackGeneratorFallback = std::make_unique<TileStackGeneratorDefault>();
  switch (stage) {
    case SmartStackStage::Stage1:
      _stackGenerator = std::make_unique<TileStackGeneratorEasy>(_fieldAnalyzer);
      break;
    case SmartStackStage::Stage2:
      _stackGenerator = std::make_unique<TileStackGeneratorDefault>();
      break;
    case SmartStackStage::Stage3:
      _stackGenerator = std::make_unique<TileStackGeneratorHard>(_fieldAnalyzer);
      _stackGeneratorFallback = std::make_unique<TileStackGeneratorHardRandom>();
      break;
  }
  _stackGenerator->Initialize(_settings, _scoresManager);
  _stackGeneratorFallback->Initialize(_settings, _scoresManager);
}

std::vector<TileStackData> TileStackGeneratorControllerSmartStacks::DrawHand(PlayerType playerType) {
  // Scores() is read whichever side is being dealt to, so the bot's hand can change the stage too.
  const SmartStackStage stage = _smartSegment.GetStageByScore(_scoresManager->Scores());
  if (stage != _stage) SetStage(stage);
  std::vector<TileStackData> stacks = FillHand(playerType, *_stackGenerator, *_stackGeneratorFallback);
  // The easy and hard generators serve the first slots and then pass. Without the shuffle their
  // stacks would always lie in the same places.
  ListExtensions::Shuffle(stacks);
  CorrectTopColor(stacks);
  return stacks;
}

void TileStackGeneratorControllerTutorial::Initialize(std::shared_ptr<const IGeneratorSettings> settings,
                                                      std::shared_ptr<const IScoresManager> scoresManager,
                                                      const std::string& /*levelId*/) {
  _stackGeneratorFallback.Initialize(std::move(settings), std::move(scoresManager));
}

// The script's stacks go out exactly as written, without CorrectTopColor, and each of the player's
// hands starts the script again.
std::vector<TileStackData> TileStackGeneratorControllerTutorial::DrawHand(PlayerType playerType) {
  if (playerType == PlayerType::Player) return FillHand(playerType, _stackGenerator);
  return FillHand(playerType, _stackGeneratorFallback);
}

// The handler captures `this`, so the manager must stay at the same address while it is connected.
TileStackGeneratorManager::TileStackGeneratorManager(Event<>& tutorialFinished,
                                                     std::shared_ptr<const FieldAnalyzer> fieldAnalyzer)
    : _fieldAnalyzer(std::move(fieldAnalyzer)),
      _stackGeneratorController(std::make_unique<TileStackGeneratorControllerTutorial>()),
      _tutorialFinished(tutorialFinished.Connect([this] { OnTutorialFinished(); })) {}

void TileStackGeneratorManager::Initialize(std::shared_ptr<const IGeneratorSettings> settings,
                                           std::shared_ptr<const IScoresManager> scoresManager,
                                           const std::string& levelId) {
  _settings = std::move(settings);
  _scoresManager = std::move(scoresManager);
  _levelId = levelId;
  _stackGeneratorController->Initialize(_settings, _scoresManager, _levelId);
}

std::vector<TileStackData> TileStackGeneratorManager::DrawHand(PlayerType playerType) {
  return _stackGeneratorController->DrawHand(playerType);
}

void TileStackGeneratorManager::OnTutorialFinished() {
  // Before Initialize there is nothing to pass to a new controller. The signal is ignored but the
  // connection stays, so a later one still makes the switch.
  if (!_settings) return;
  // The switch happens once; a further signal would otherwise replace the controller in the middle
  // of a level and lose its stage.
  _tutorialFinished.Disconnect();
  _stackGeneratorController = TileStackGeneratorProvider::GetTileStackGenerator(*_settings, _fieldAnalyzer);
  _stackGeneratorController->Initialize(_settings, _scoresManager, _levelId);
}

std::unique_ptr<ITileStackGeneratorController> TileStackGeneratorProvider::GetTileStackGenerator(
    const IGeneratorSettings& settings, std::shared_ptr<const FieldAnalyzer> fieldAnalyzer) {
  if (!settings.IsSmartStacksEnabled()) return std::make_unique<TileStackGeneratorControllerDefault>();
  return std::make_unique<TileStackGeneratorControllerSmartStacks>(std::move(fieldAnalyzer));
}

}  // namespace plumbay
