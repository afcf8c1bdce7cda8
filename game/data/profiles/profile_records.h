// The small records that outlast a level, as a new installation has them.
#pragma once

#include <string>
#include <vector>

#include "game/rules/players.h"

namespace plumbay {

struct GameProfileData {
  int TotalFinishedLevels = 0;   // Won, in any game mode.
  int CommonFinishedLevels = 0;  // Won in the default mode.
  int TotalLevelAttempts = 0;    // Starts, new or continued.
  int TotalStartedLevels = 0;    // New starts.
  bool IsTutorialCompleted = false;
  int HintsCount = 0;
  int LastPlayedAnimationIndex = 0;
  int LastPlayedLevelIndex = 0;
  std::vector<int> GameScores;  // The last few, oldest first.
};

struct UserProfileData {
  bool IsSound = false;
  bool IsMusic = false;
  bool IsAutolock = false;  // The screen may lock.
  bool IsVibration = true;
  bool AdsDisabled = false;
  std::string
      InstallData;  // The install date's universal ticks, with its kind in the top two bits, in decimal.
  std::string InstallVersion;
  std::string PlayedVersion;  // The version whose data the saves hold.
  bool IsHelpDeskButtonActive = false;
};

// The overrides of a debug menu.
struct DebugData {
  bool DebugUseSettingsJson = false;
  std::string DebugSettingsJson;
  int DebugLevelSelectorType = 0;
  int DebugLevelIndex = 1;
  bool DebugSimulateBestMoveHardCalculation = false;
  bool IsDebugSmartStacksSettingsOverriden = false;
  bool IsDebugSmartStacksEnabled = false;
  int DebugHardStacksCount = 0;
  int DebugEasyStacksCount = 0;
  int DebugEasyStacksProgressThreshold = 0;
  bool IsDebugTestsOverriden = false;
  int DebugCoreTestGroup = 0;
  PlayerModeType DebugPlayerMode = PlayerModeType::Multiplayer;
  int DebugBotLevel = 0;
  bool IsDebugTutorialCompleted = false;
};

}  // namespace plumbay
