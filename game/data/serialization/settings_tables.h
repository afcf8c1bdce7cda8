// How the entries of the settings package are stored.
#pragma once

#include "game/data/serialization/board_tables.h"
#include "game/rules/settings/game_settings.h"

namespace plumbay::MirelSerializer {

template <>
struct Table<SegmentSettings> {
  static constexpr std::uint8_t ClassId = Constants::SerializerClass::SegmentSettings;
  static constexpr std::string_view Name = "SegmentSettings";
  static constexpr std::tuple Fields{
      Field(1, &SegmentSettings::Level),        Field(2, &SegmentSettings::ScoresCap),
      Field(3, &SegmentSettings::ColorsTotal),  Field(4, &SegmentSettings::SizeWeights),
      Field(5, &SegmentSettings::ColorWeights),
  };
};

template <>
struct Table<GameSettings> {
  static constexpr std::uint8_t ClassId = Constants::SerializerClass::GameSettings;
  static constexpr std::string_view Name = "GameSettings";
  static constexpr std::tuple Fields{
      Field(1, &GameSettings::Version),
      Field(2, &GameSettings::PointsPerTile),
      Field(3, &GameSettings::TutorialLevelId),
      Field(4, &GameSettings::SegmentsPlayerSingle),
      Field(5, &GameSettings::SegmentsPlayerMulti),
      Field(6, &GameSettings::SegmentsBot),
  };
};

template <>
struct Table<LevelSequence> {
  static constexpr std::uint8_t ClassId = Constants::SerializerClass::LevelSequence;
  static constexpr std::string_view Name = "LevelSequence";
  static constexpr std::tuple Fields{Field(1, &LevelSequence::Levels)};
};

template <>
struct Table<SmartStackSegmentSettings> {
  static constexpr std::uint8_t ClassId = Constants::SerializerClass::SmartStackSegment;
  static constexpr std::string_view Name = "SmartStackSegmentSettings";
  static constexpr std::tuple Fields{
      Field(1, &SmartStackSegmentSettings::AvgScore),
      Field(2, &SmartStackSegmentSettings::Stage1Cap),
      Field(3, &SmartStackSegmentSettings::Stage2Cap),
  };
};

template <>
struct Table<SmartStacksSettings> {
  static constexpr std::uint8_t ClassId = Constants::SerializerClass::SmartStacksSettings;
  static constexpr std::string_view Name = "SmartStacksSettings";
  static constexpr std::tuple Fields{Field(1, &SmartStacksSettings::Segments)};
};

template <>
struct Table<LevelConfig> {
  static constexpr std::uint8_t ClassId = Constants::SerializerClass::LevelConfig;
  static constexpr std::string_view Name = "LevelConfig";
  static constexpr std::tuple Fields{
      Field(1, &LevelConfig::FieldState),
      Field(2, &LevelConfig::TargetSingle),
      Field(3, &LevelConfig::TargetMulti),
      Field(4, &LevelConfig::ColorsOrder),
  };
};

}  // namespace plumbay::MirelSerializer
