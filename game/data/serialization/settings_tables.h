// How the entries of the settings package are stored.
#pragma once

#include "game/data/serialization/board_tables.h"
#include "game/rules/settings/game_settings.h"

namespace plumbay::MirelSerializer {

// The class ids here share one set with the saves, which is why 17 and 18 are skipped: DebugData
// and GameDataMultiplayer hold them. A new record needs an id that no other table uses.
template <>
struct Table<SegmentSettings> : RecordTable<SegmentSettings, 4> {
  static constexpr std::tuple Fields{
      Field(1, &SegmentSettings::Level),        Field(2, &SegmentSettings::ScoresCap),
      Field(3, &SegmentSettings::ColorsTotal),  Field(4, &SegmentSettings::SizeWeights),
      Field(5, &SegmentSettings::ColorWeights),
  };
};

template <>
struct Table<GameSettings> : RecordTable<GameSettings, 3> {
  static constexpr std::tuple Fields{
      Field(1, &GameSettings::Version),
      Field(2, &GameSettings::PointsPerTile),
      Field(3, &GameSettings::TutorialLevelId),
      Field(4, &GameSettings::SegmentsPlayerSingle),
      Field(5, &GameSettings::SegmentsPlayerMulti),
      Field(6, &GameSettings::SegmentsBot),
  };
};

// The order of Levels matters, because LevelProvider uses the number of wins as an index into it.
// Inserting or moving an entry changes which level a player with a given count gets next.
template <>
struct Table<LevelSequence> : RecordTable<LevelSequence, 14> {
  static constexpr std::tuple Fields{Field(1, &LevelSequence::Levels)};
};

template <>
struct Table<SmartStackSegmentSettings> : RecordTable<SmartStackSegmentSettings, 16> {
  static constexpr std::tuple Fields{
      Field(1, &SmartStackSegmentSettings::AvgScore),
      Field(2, &SmartStackSegmentSettings::Stage1Cap),
      Field(3, &SmartStackSegmentSettings::Stage2Cap),
  };
};

template <>
struct Table<SmartStacksSettings> : RecordTable<SmartStacksSettings, 15> {
  static constexpr std::tuple Fields{Field(1, &SmartStacksSettings::Segments)};
};

// The board goes through the same table as a saved one, so an invalid board throws while the level
// is read, and a valid one has had its cells processed.
template <>
struct Table<LevelConfig> : RecordTable<LevelConfig, 19> {
  static constexpr std::tuple Fields{
      Field(1, &LevelConfig::FieldState),
      Field(2, &LevelConfig::TargetSingle),
      Field(3, &LevelConfig::TargetMulti),
      Field(4, &LevelConfig::ColorsOrder),
  };
};

}  // namespace plumbay::MirelSerializer
