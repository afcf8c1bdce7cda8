/*
 * Makes single stacks in several ways on a common base. Initialize stores the settings and the
 * level's colours, Prepare refreshes the score segment for each hand, and GenerateTileStackData is
 * then called slot by slot. The easy and hard generators also read the expected board and count
 * their calls, so that they pass after a few stacks. Chance is drawn from one shared sequence, so
 * adding or reordering draws changes what a given seed deals.
 */
#include "game/rules/hands/tile_stack_generators.h"

#include <algorithm>
#include <stdexcept>

#include "game/rules/constants.h"
#include "game/rules/draws.h"

namespace plumbay {

using Constants::Plumbay::TilesThreshold;
namespace SmartStacks = Constants::SmartStacks;

void TileStackGeneratorBase::Initialize(std::shared_ptr<const IGeneratorSettings> settings,
                                        std::shared_ptr<const IScoresManager> scoresManager) {
  _settings = std::move(settings);
  _scoresManager = std::move(scoresManager);
  _colorsList = _settings->GetCurrentColors();
}

void TileStackGeneratorBase::Prepare(PlayerType playerType) {
  _segmentSettings = _settings->GetSegmentSettingsByScores(_scoresManager->Scores(), playerType);
}

// The size is drawn first and caps the groups, since each needs a tile: size 2 with 4 colours
// drawn gives 2 groups. Weights that sum to 0 give 0.
TileStackGeneratorBase::Shape TileStackGeneratorBase::DrawShape() const {
  const int size = GetIndexByWeight(_segmentSettings.SizeWeights);
  return {size, std::min(size, GetIndexByWeight(_segmentSettings.ColorWeights))};
}

std::vector<TileType> TileStackGeneratorBase::SegmentColors() const {
  std::vector<TileType> colors;
  for (int i = 0; i < _segmentSettings.ColorsTotal; ++i) colors.push_back(_colorsList.at(i));
  return colors;
}

std::optional<TileStackData> TileStackGeneratorDefault::GenerateTileStackData() {
  const auto [size, groups] = DrawShape();
  if (groups == 0) throw std::out_of_range("The score segment's weights sum to 0");
  std::vector<TileType> colors = SegmentColors();
  ListExtensions::Shuffle(colors);

  TileStackData stack;
  int spare = size - groups;  // Beyond the one tile that every group has.
  for (int i = 0; i < groups; ++i) {
    // The last group takes what is left, so the total is exact. For 7 tiles in 3 groups spare is
    // 4: extras of 2 and 1 leave 1, giving 3, 2 and 2 tiles.
    const int extra = i == groups - 1 ? spare : SharedRandom::Next(spare + 1);
    stack.Tiles.emplace_back(colors.at(i), 1 + extra);
    spare -= extra;
  }
  return stack;
}

void TileStackGeneratorEasy::Prepare(PlayerType playerType) {
  TileStackGeneratorBase::Prepare(playerType);
  _counter = 0;
  // Rounded down, so a progress of 0.499 counts as 49 percent.
  _currentProgress = static_cast<int>(_fieldAnalyzer->GetProgress() * 100);
}

std::optional<TileStackData> TileStackGeneratorEasy::GenerateTileStackData() {
  if (_currentProgress < SmartStacks::EasyStacksOccupiedCellsPercentThreshold) return std::nullopt;
  if (++_counter > SmartStacks::EasyStacksCount) return std::nullopt;
  std::vector<TilesGroup> around = _fieldAnalyzer->GetEasyCellNeighboursTypes();
  if (around.empty()) return std::nullopt;

  const auto largest = std::ranges::max_element(around, {}, &TilesGroup::Amount);
  // With a threshold of 10 and 7 matching tiles around the cell, 3 are missing. At least one tile
  // is dealt even where the threshold is already met.
  const int missing = std::max(TilesThreshold - largest->Amount, 1);
  TileStackData stack;
  stack.Tiles.emplace_back(largest->Type(), missing);
  // The gathering colour must not come back as filling, or the stack would hold two groups of it.
  // This is also why only colors - 1 are asked for below.
  around.erase(largest);

  const auto [size, colors] = DrawShape();
  // The missing tiles take precedence over the drawn size: if they reach it, the stack is that one
  // group.
  if (missing < size) {
    for (TilesGroup& group : around) group.Amount += TilesThreshold;  // So that no colour runs out.
    const auto filling = TilesPool(std::move(around)).GetTiles(colors - 1, size - missing);
    stack.Tiles.insert(stack.Tiles.end(), filling.begin(), filling.end());
    ListExtensions::Shuffle(stack.Tiles);
  }
  return stack;
}

void TileStackGeneratorHard::Prepare(PlayerType playerType) {
  TileStackGeneratorBase::Prepare(playerType);
  _counter = 0;
  _isFieldClear = _fieldAnalyzer->CheckIsFieldClear();
  std::map<TileType, int> waiting = _fieldAnalyzer->GetExistingTypes();
  _pool = {};
  // Leaves each colour one tile short of the threshold at its best cell: with a threshold of 10
  // and 6 waiting, 3 may be dealt. At 9 or more the colour stays out of the pool. A colour that
  // waits nowhere reads as 0.
  for (const TileType color : SegmentColors()) _pool.AddToPool(color, TilesThreshold - 1 - waiting[color]);
}

std::optional<TileStackData> TileStackGeneratorHard::GenerateTileStackData() {
  if (++_counter > SmartStacks::HardStacksCount || _isFieldClear || _pool.TypesCount() < 2)
    return std::nullopt;
  const auto [size, colors] = DrawShape();
  // The pool is not used up, so its limits hold for each stack by itself, not for two together.
  return TileStackData(_pool.GetTiles(colors, size));
}

std::optional<TileStackData> TileStackGeneratorHardRandom::GenerateTileStackData() {
  std::vector<TileType> colors = SegmentColors();
  const int size = 1 + SharedRandom::Next(SmartStacks::HardStacksRandomTilesAmountMax);
  const int groups = std::min(size, 1 + SharedRandom::Next(static_cast<int>(colors.size())));
  ListExtensions::Shuffle(colors);

  TileStackData stack;
  for (int i = 0; i < groups; ++i) stack.Tiles.emplace_back(colors.at(i), 1);
  // Every group already has one tile; the others land on groups at random. Size 5 in 2 groups
  // starts as 1 and 1, and three more tiles may make it 3 and 2.
  for (int tiles = groups; tiles < size; ++tiles) ++stack.Tiles[SharedRandom::Next(groups)].Amount;
  return stack;
}

// Skips the base's Prepare, which would read settings that this generator is never given.
void TileStackGeneratorTutorial::Prepare(PlayerType /*playerType*/) { _step = 0; }

std::optional<TileStackData> TileStackGeneratorTutorial::GenerateTileStackData() {
  using enum TileType;
  const std::vector<std::vector<TilesGroup>> script = {
      {TilesGroup(Yellow, 4), TilesGroup(LightBlue, 4)},
      {TilesGroup(LightBlue, 3)},
      {TilesGroup(Yellow, 5), TilesGroup(LightBlue, 3)},
  };
  // Wraps around, so a fourth call in one hand would give the first stack again.
  return TileStackData(script[_step++ % script.size()]);
}

}  // namespace plumbay
