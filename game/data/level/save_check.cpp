#include "game/data/level/save_check.h"

#include <algorithm>
#include <cmath>

#include "game/data/migration/data_version.h"

namespace plumbay {
namespace {

bool AreNotNegative(std::initializer_list<int> counters) {
  return std::ranges::all_of(counters, [](int counter) { return counter >= 0; });
}

bool AreNotNegative(std::initializer_list<float> amounts) {
  return std::ranges::all_of(amounts, [](float amount) { return std::isfinite(amount) && amount >= 0; });
}

bool IsPlausibleHand(const std::shared_ptr<PlayerHand>& hand) { return hand && hand->IsValid(); }

// Locks may have opened since the level began, and nothing else about a cell changes.
bool CanHaveBecome(const FieldCellData& saved, const FieldCellData& initial) {
  if (saved.State() == FieldCellState::Unlocked) return initial.State() != FieldCellState::Blocked;
  if (saved.State() != initial.State()) return false;
  return saved.State() != FieldCellState::Locked ||
         (saved.LockAmount > 0 && saved.LockAmount <= initial.LockAmount);
}

bool IsPlausibleBoard(const FieldState& board, const LevelConfig* level) {
  if (!board.IsValid()) return false;
  // A board of another shape was begun on an earlier layout of the level, which a new version may ship.
  const FieldState* initial = level && board.RowsCount() == level->FieldState.RowsCount() &&
                                      board.ColumnsCount() == level->FieldState.ColumnsCount()
                                  ? &level->FieldState
                                  : nullptr;
  return std::ranges::all_of(board.AllCoordinates(), [&](Vector2SByte place) {
    const FieldCellData& cell = board.At(place);
    // A stack on a cell that is not open is one that the board does not show and that no drop can reach.
    if (cell.State() != FieldCellState::Unlocked && !cell.StackData.IsEmpty()) return false;
    return !initial || CanHaveBecome(cell, initial->At(place));
  });
}

constexpr int FullTurnDegrees = 360;
// More than a player wins in years, and less than one flipped high bit makes of any count.
constexpr int MaxPlausibleCount = 1 << 20;
// A count grows by one with each write. This leaves room for writes that failed in between, and none for a
// flipped bit above the sixth.
constexpr int MaxCountGrowthPerCopy = 64;

}  // namespace

bool IsPlausibleLevel(const GameDataBase& data, const LevelLookup& levels) {
  const std::shared_ptr<const LevelConfig> level = levels ? levels(data.LevelId) : nullptr;
  if (levels && !level) return false;
  return AreNotNegative({data.Scores, data.StacksPutCount, data.ClearFieldCountTotal, data.MatchesCountTotal,
                         data.RotationsCountTotal, data.ClearFieldCountPerHandPlayer,
                         data.MatchesCountPerHandPlayer, data.RotationsCountPerHand, data.HandsDrawnCount}) &&
         AreNotNegative({data.LevelProgress, data.LevelTime1STotal, data.LevelTime1SPerHand}) &&
         std::abs(data.RotationAngle) <= FullTurnDegrees && IsPlausibleHand(data.PlayerHand) &&
         (!data.FieldState || IsPlausibleBoard(*data.FieldState, level.get()));
}

bool IsPlausibleLevel(const GameDataMultiplayer& data, const LevelLookup& levels) {
  return IsPlausibleLevel(static_cast<const GameDataBase&>(data), levels) &&
         AreNotNegative({data.BotScores, data.ClearFieldCountPerHandBot, data.MatchesCountPerHandBot,
                         data.HandsDrawnCountBot}) &&
         data.ActivePlayerMovesCount >= 0 &&
         data.ActivePlayerMovesCount <= Constants::Plumbay::MaxMovesPerTurn && IsPlausibleHand(data.BotHand);
}

bool IsPlausibleProfile(const GameProfileData& data) {
  const auto isCount = [](int count) { return count >= 0 && count <= MaxPlausibleCount; };
  return std::ranges::all_of(
             std::initializer_list<int>{data.TotalFinishedLevels, data.CommonFinishedLevels,
                                        data.TotalLevelAttempts, data.TotalStartedLevels, data.HintsCount},
             isCount) &&
         AreNotNegative({data.LastPlayedAnimationIndex, data.LastPlayedLevelIndex}) &&
         data.CommonFinishedLevels <= data.TotalFinishedLevels &&
         std::ssize(data.GameScores) <= Constants::SmartStacks::LastGamesCount &&
         std::ranges::all_of(data.GameScores, [](int score) { return score >= 0; });
}

bool CanFollow(const GameProfileData& latest, const GameProfileData& previous) {
  const auto grew = [](int later, int earlier) {
    return later >= earlier && later - earlier <= MaxCountGrowthPerCopy;
  };
  return grew(latest.TotalFinishedLevels, previous.TotalFinishedLevels) &&
         grew(latest.CommonFinishedLevels, previous.CommonFinishedLevels) &&
         grew(latest.TotalLevelAttempts, previous.TotalLevelAttempts) &&
         grew(latest.TotalStartedLevels, previous.TotalStartedLevels) &&
         (latest.IsTutorialCompleted || !previous.IsTutorialCompleted);
}

bool IsPlausibleProfile(const UserProfileData& data) {
  // A signed decimal: a local date's kind sets the top bit.
  const std::string_view digits =
      std::string_view(data.InstallData).substr(data.InstallData.starts_with('-'));
  const bool isDate = std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
  const auto isVersionOrNone = [](const std::string& text) {
    return text.empty() || DataVersion::Parse(text);
  };
  return isDate && isVersionOrNone(data.InstallVersion) && isVersionOrNone(data.PlayedVersion);
}

bool CanFollow(const UserProfileData& latest, const UserProfileData& previous) {
  if (previous.PlayedVersion.empty()) return true;
  // Only a version from before the clearing one could write a profile without the version, or one older
  // than it; running such a version after a newer one is too rare to clear the player's progress for.
  const std::optional<DataVersion> played = DataVersion::Parse(latest.PlayedVersion);
  return played &&
         (*played >= ClearingVersion() || *DataVersion::Parse(previous.PlayedVersion) < ClearingVersion());
}

}  // namespace plumbay
