// Numbers and names the module shares with its servers, its stored data and the game.
#pragma once

#include <string_view>

namespace plumbay::LiveOpsConstants {

inline constexpr std::string_view FirstModuleVersion = "1.0.0";  // Of stored progress that names none.
inline constexpr std::string_view Version = "3.0.5";
inline constexpr std::string_view AbTest = "ab_liveops_event";
inline constexpr int EventStartHour = 7;            // Of the days-since-install condition.
inline constexpr double ShowFinishUiTime = 172800;  // Seconds the finished event's screens stay.
inline constexpr double OldUserTime = 1209600;      // Seconds after install from which a player is old.
inline constexpr std::string_view SaveDirectory = "com.tovanik.liveops";
inline constexpr std::string_view DateTimeServerFormat = "yyyy-MM-ddTHH:mm:ssZ";
inline constexpr std::string_view SoundKeyClick = "lo_click";
inline constexpr std::string_view SoundKeyTrophy = "lo_trophy";
inline constexpr std::string_view SoundKeyWin = "lo_win";
inline constexpr std::string_view LocalizationKey = "liveops";
inline constexpr std::string_view LocalizationBanner = "banner";
inline constexpr std::string_view LocalizationFull = "full";
inline constexpr int TotalSteps = 6;  // Onboarding steps sent with every step.

// The onboarding steps, each reported once per event: the banner tapped, the event screen first seen, the
// tutorial and its pages (the prefix and the page from 1), an event level started and finished, and the event
// screen seen again after that.
namespace OnBoardingSteps {
inline constexpr std::string_view Banner = "1";
inline constexpr std::string_view GeScreen = "2";
inline constexpr std::string_view Tutorial = "3";
inline constexpr std::string_view TutorialPrefix = "3.";
inline constexpr std::string_view GameStart = "4";
inline constexpr std::string_view GameFinish = "5";
inline constexpr std::string_view GeScreenAgain = "6";
}  // namespace OnBoardingSteps

}  // namespace plumbay::LiveOpsConstants
