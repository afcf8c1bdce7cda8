// The records of the settings package, with the look-ups that need nothing but the record.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/model/field_state.h"
#include "game/rules/players.h"
#include "game/rules/settings/bit_packing.h"

namespace plumbay {

// How stacks are dealt while the score is in one range. Weight k is the chance of the value k + 1.
struct SegmentSettings {
  int Level = 0;      // Reported as the analytics' "stage".
  int ScoresCap = 0;  // The highest score that belongs here.
  int ColorsTotal = 0;
  std::vector<int> SizeWeights;   // Tiles in a stack.
  std::vector<int> ColorWeights;  // Colours in a stack.
};

struct GameSettings {
  std::string Version;
  int PointsPerTile = 0;
  std::string TutorialLevelId;
  std::vector<SegmentSettings> SegmentsPlayerSingle;
  std::vector<SegmentSettings> SegmentsPlayerMulti;
  std::vector<SegmentSettings> SegmentsBot;

  // The first segment whose cap the score has not passed, else the last. Throws if there is none.
  const SegmentSettings& GetSegment(int scores, PlayerType playerType, PlayerModeType mode) const;
};

struct LevelSequence {
  std::vector<std::string> Levels;
};

enum class SmartStackStage { Stage1 = 1, Stage2, Stage3 };

struct SmartStackSegmentSettings {
  int AvgScore = 0;
  int Stage1Cap = 0;
  int Stage2Cap = 0;
  int Index = 0;  // Not stored.

  // Stage 2 begins at 70% of the target, and stage 3 never.
  static SmartStackSegmentSettings ForTarget(int targetScore);
  SmartStackStage GetStageByScore(int score) const;
};

struct SmartStacksSettings {
  std::vector<SmartStackSegmentSettings> Segments;
};

// A level deals the first `ColorsTotal` of these.
using LevelColors = std::array<TileType, BitPacking::NumbersCount>;

struct LevelConfig {
  plumbay::FieldState FieldState;
  int TargetSingle = 0;
  int TargetMulti = 0;
  std::int64_t ColorsOrder = 0;  // Packed by BitPacking.
  std::string LevelId;           // Not stored: it is the name of the package entry.

  int GetTarget(PlayerModeType mode) const;
  LevelColors GetColors() const;
};

}  // namespace plumbay
