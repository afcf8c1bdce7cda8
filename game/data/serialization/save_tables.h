// How the saves are stored. A field keeps its index for ever: gaps are fields that no longer exist, and a
// derived record's own fields count from 100.
#pragma once

#include "game/data/level/game_data.h"
#include "game/data/profiles/profile_records.h"
#include "game/data/serialization/board_tables.h"

namespace plumbay::MirelSerializer {

// Indices 9 to 11 are a gap, so a new field here starts at 13. An older file may still hold a
// value under a retired index, which would then be read into the new field.
template <>
struct Table<UserProfileData> : RecordTable<UserProfileData, 1> {
  static constexpr std::tuple Fields{
      Field(1, &UserProfileData::IsSound),
      Field(2, &UserProfileData::IsMusic),
      Field(3, &UserProfileData::IsAutolock),
      Field(4, &UserProfileData::IsVibration),
      Field(5, &UserProfileData::AdsDisabled),
      Field(6, &UserProfileData::InstallData),
      Field(7, &UserProfileData::InstallVersion),
      Field(8, &UserProfileData::PlayedVersion),
      Field(12, &UserProfileData::IsHelpDeskButtonActive),
  };
};

// The index ties a stored value to its member. If TotalFinishedLevels moved from 1 to another
// index, existing saves would bring it back as its default 0, and LevelProvider would start the
// level sequence over. The next free index is 10.
template <>
struct Table<GameProfileData> : RecordTable<GameProfileData, 2> {
  static constexpr std::tuple Fields{
      Field(1, &GameProfileData::TotalFinishedLevels),
      Field(2, &GameProfileData::CommonFinishedLevels),
      Field(3, &GameProfileData::TotalLevelAttempts),
      Field(4, &GameProfileData::TotalStartedLevels),
      Field(5, &GameProfileData::IsTutorialCompleted),
      Field(6, &GameProfileData::HintsCount),
      Field(7, &GameProfileData::LastPlayedAnimationIndex),
      Field(8, &GameProfileData::LastPlayedLevelIndex),
      Field(9, &GameProfileData::GameScores),
  };
};

// Some defaults here are not zero: a file without index 4 gives DebugLevelIndex 1, and one without
// index 13 gives DebugPlayerMode Multiplayer.
template <>
struct Table<DebugData> : RecordTable<DebugData, 17> {
  static constexpr std::tuple Fields{
      Field(1, &DebugData::DebugUseSettingsJson),
      Field(2, &DebugData::DebugSettingsJson),
      Field(3, &DebugData::DebugLevelSelectorType),
      Field(4, &DebugData::DebugLevelIndex),
      Field(5, &DebugData::DebugSimulateBestMoveHardCalculation),
      Field(6, &DebugData::IsDebugSmartStacksSettingsOverriden),
      Field(7, &DebugData::IsDebugSmartStacksEnabled),
      Field(8, &DebugData::DebugHardStacksCount),
      Field(9, &DebugData::DebugEasyStacksCount),
      Field(10, &DebugData::DebugEasyStacksProgressThreshold),
      Field(11, &DebugData::IsDebugTestsOverriden),
      Field(12, &DebugData::DebugCoreTestGroup),
      Field(13, &DebugData::DebugPlayerMode),
      Field(14, &DebugData::DebugBotLevel),
      Field(15, &DebugData::IsDebugTutorialCompleted),
  };
};

// Index 5 is retired. This list is also joined into the table of GameDataMultiplayer, so a field
// added here is stored for both kinds of level, and its index must stay between 18 and 99 to keep
// clear of that record's own.
template <>
struct Table<GameDataBase> : RecordTable<GameDataBase, 8> {
  static constexpr std::tuple Fields{
      Field(1, &GameDataBase::LevelId),
      Field(2, &GameDataBase::FieldState),
      Field(3, &GameDataBase::PlayerHand),
      Field(4, &GameDataBase::Scores),
      Field(6, &GameDataBase::LevelProgress),
      Field(7, &GameDataBase::RotationAngle),
      Field(8, &GameDataBase::StacksPutCount),
      Field(9, &GameDataBase::LevelTime1STotal),
      Field(10, &GameDataBase::ClearFieldCountTotal),
      Field(11, &GameDataBase::MatchesCountTotal),
      Field(12, &GameDataBase::RotationsCountTotal),
      Field(13, &GameDataBase::LevelTime1SPerHand),
      Field(14, &GameDataBase::ClearFieldCountPerHandPlayer),
      Field(15, &GameDataBase::MatchesCountPerHandPlayer),
      Field(16, &GameDataBase::RotationsCountPerHand),
      Field(17, &GameDataBase::HandsDrawnCount),
  };

  // A board that is present has already passed the checks of its own table, so only its absence is
  // left to catch here. Throwing makes the copy count as damaged, and an earlier copy can be read
  // instead.
  static void AfterRead(const GameDataBase& level) {
    if (!level.FieldState) throw std::invalid_argument("The stored level has no board");
  }
};

// The class id is its own, 18 and not the base's 8, although the base's fields are stored under
// the same indices in both records.
template <>
struct Table<GameDataMultiplayer> : RecordTable<GameDataMultiplayer, 18> {
  // The base's member pointers also work on the derived record, so its tuple is appended as it is
  // instead of being listed again.
  static constexpr auto Fields = std::tuple_cat(
      std::tuple{
          Field(100, &GameDataMultiplayer::BotHand),
          Field(101, &GameDataMultiplayer::BotScores),
          Field(102, &GameDataMultiplayer::IsBotTurn),
          Field(103, &GameDataMultiplayer::ActivePlayerMovesCount),
          Field(104, &GameDataMultiplayer::ClearFieldCountPerHandBot),
          Field(105, &GameDataMultiplayer::MatchesCountPerHandBot),
          Field(106, &GameDataMultiplayer::HandsDrawnCountBot),
      },
      Table<GameDataBase>::Fields);

  // This function hides the base table's check, so it must call it explicitly; otherwise a level
  // against the bot could be read without a board. A move count of 0 is accepted, and -1 is
  // refused.
  static void AfterRead(const GameDataMultiplayer& level) {
    Table<GameDataBase>::AfterRead(level);
    if (level.ActivePlayerMovesCount < 0) throw std::invalid_argument("The stored turn is not valid");
  }
};

}  // namespace plumbay::MirelSerializer
