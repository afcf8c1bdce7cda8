// Where an event screen was opened from, and the alerts the game shows for the module. Placements are bits,
// so that a screen can test its opening against a set of them.
#pragma once

#include <array>

#include "engine/base/enum_names.h"

namespace plumbay {

enum class LiveOpsScreenPlacement {
  None = 0,
  Tutorial = 1,
  RewardPopup = 2,
  GameScreen = 4,
  WinScreen = 8,
  Banner = 16,
  LoseScreen = 32,
  Deeplink = 64,
  LosePlacements = RewardPopup | GameScreen | WinScreen | LoseScreen
};
constexpr auto NamesOf(LiveOpsScreenPlacement) {
  using enum LiveOpsScreenPlacement;
  return std::to_array<EnumName<LiveOpsScreenPlacement>>({{None, "None"},
                                                          {Tutorial, "Tutorial"},
                                                          {RewardPopup, "RewardPopup"},
                                                          {GameScreen, "GameScreen"},
                                                          {WinScreen, "WinScreen"},
                                                          {Banner, "Banner"},
                                                          {LoseScreen, "LoseScreen"},
                                                          {Deeplink, "Deeplink"},
                                                          {LosePlacements, "LosePlacements"}});
}

enum class LiveOpsAlertPopupType { NoInternet = 0, NoDiskSpace = 1, SomethingWrong = 2 };
constexpr auto NamesOf(LiveOpsAlertPopupType) {
  return NamesInOrder<LiveOpsAlertPopupType>("NoInternet", "NoDiskSpace", "SomethingWrong");
}

}  // namespace plumbay
