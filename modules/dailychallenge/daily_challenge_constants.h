// Values that stored records, servers and the windows agree on. Changing one changes a format.
#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "engine/tween/easing.h"

namespace plumbay::DailyChallengeConstants {

// Plain text, so two versions compared as strings do not sort by number: "2.10.0" would come
// before "2.7.3".
inline constexpr std::string_view PackageVersion = "2.7.3";
inline constexpr std::string_view PackageId = "com.tovanik.dailychallenge";
// Spells the package id out again instead of being built from PackageId, so a change to that
// constant leaves this path as it was. Data already stored under the old folder can only be found
// while the text stays exactly the same.
inline constexpr std::string_view LegacyDataFolder = "Tovanik/com.tovanik.dailychallenge";
// The three request paths carry neither a host nor a leading slash. Whoever joins them to a base
// address has to supply the separator.
inline constexpr std::string_view GetContentRequest = "api/v1/dc-content";
inline constexpr std::string_view GetCdnRequest = "api/v1/coord";
inline constexpr std::string_view GetServerTimeRequest = "api/v1/current-date";
// From this day of a month on, the next month's pack is fetched too.
inline constexpr int DateForDownloadNextMonth = 20;
// The prefix reads like a class name but is only text. Renaming a class must not touch it, or a
// value stored under this key is no longer found.
inline constexpr std::string_view FromZorToAssetBundlesCupsMigration =
    "DailyChallengeResourceManager.FromZorToAssetBundlesCupsMigration";
// Tolerance of progress comparisons; a 32-bit float, as progress is.
inline constexpr float Epsilon = 1e-6F;
// White with zero alpha rather than transparent black: a blend from here to opaque white changes
// alpha alone and does not pass through grey.
inline constexpr Color WhiteClear = Color::White().WithAlpha(0);

// Text keys. The month keys take the month's number.
inline constexpr std::string_view BannerPlay = "dc_banner_play";
inline constexpr std::string_view BannerContinue = "dc_banner_continue";
inline constexpr std::string_view BannerCompleted = "dc_banner_completed";
// {0} is a positional placeholder, so month 3 gives "month_3_day". The three month patterns differ
// only in their ending, and each result is a text key of its own.
inline constexpr std::string_view MonthForBannerAndWinScreen = "month_{0}_day";
inline constexpr std::string_view MonthForCalendar = "month_{0}_year";
inline constexpr std::string_view MonthForCupScreen = "month_{0}_year_in_sentence";
// Followed by the weekday's short name.
inline constexpr std::string_view DayShort = "dc_short_";
inline constexpr std::string_view WinDescription = "dc_complete_no_reward";
inline constexpr std::string_view CupDescription = "dc_complete_reward";
inline constexpr std::string_view NoInternetPopupTitle = "dc_no_internet_popup_title";
inline constexpr std::string_view NoInternetPopupText = "dc_no_internet_popup_text";
// These two keys start with um_ while most around them start with dc_, so a key cannot be put
// together from one common prefix.
inline constexpr std::string_view DatePopupTitle = "um_date_and_time_popup_title";
inline constexpr std::string_view DatePopupText = "um_date_and_time_popup_text";
inline constexpr std::string_view SmthWrongPopupTitle = "dc_smth_wrong_popup_title";
inline constexpr std::string_view SmthWrongPopupText = "dc_smth_wrong_popup_text";
// The button's key has the um_ prefix although the title and text of the same popup have dc_.
inline constexpr std::string_view SmthWrongPopupButton = "um_smth_wrong_popup_button";
inline constexpr std::string_view PopupButtonOk = "dc_tutorial_ok";
inline constexpr std::string_view LoseScreenProgressTitle = "dc_losescreen_title";
inline constexpr std::string_view ToastTitleError = "dc_toast_title";
inline constexpr std::string_view ToastTitleOffline = "dc_toast_offline_title";
inline constexpr std::string_view ToastDescriptionError = "dc_toast_description";
inline constexpr std::string_view ToastDescriptionOffline = "dc_toast_offline_description";
inline constexpr std::string_view ToastCupScreenDescriptionError = "dc_win_toast_description";
inline constexpr std::string_view ToastCupScreenDescriptionOffline = "dc_win_toast_offline_description";

// The windows' animations and layout: seconds, points and progress fractions.
inline constexpr float CupShowBackFadeDuration = 0.4F;
inline constexpr float CupShowCupMovingDuration = 0.6F;
inline constexpr float CupShowScreenElementsMovingDuration = 0.6F;
// Delay and movement add up to 0.4 + 0.6 = 1.0 second, so a change to either moves the end of this
// step.
inline constexpr float CupShowScreenElementsMovingDelay = 0.4F;
inline constexpr float CupShowAnimationDuration = 0.4F;
// Slow at both ends and fastest in the middle.
inline constexpr Ease CupShowAnimationEase = Ease::InOutCubic;
// Starts slowly and gains speed, whereas the OutCubic curve below starts fast and settles.
inline constexpr Ease StarFlyAnimationEase = Ease::InSine;
inline constexpr Ease StarFlyMiddleAnimationEase = Ease::OutCubic;
inline constexpr float ParticlesDuration = 3.5F;
inline constexpr float ParticlesHideDuration = 1.0F;
inline constexpr float PopoverShowDuration = 0.3F;
inline constexpr float PopoverShowDelay = 1.0F;
inline constexpr float PopoverPositionOffset = 16;
inline constexpr float ButtonStateChangeDuration = 0.3F;
// Shorter than one frame at 60 frames per second, which lasts about 0.017 seconds, so a single
// delay of this length cannot be seen by itself.
inline constexpr float DayShowAnimationDelay = 0.005F;
inline constexpr float DayShowAnimationDuration = 0.8F;
inline constexpr float DaySelectedDayFadeDuration = 0.2F;
inline constexpr float WinScreenStarProgressFilling = 1.0F;
inline constexpr float StarFlyAnimationDuration = 0.6F;
inline constexpr float StarFlyMiddleAnimationDuration = 0.2F;
inline constexpr float StarFlyBackHideDuration = 0.4F;
inline constexpr float WinScreenHideDuration = 0.4F;
inline constexpr float WinScreenHidePauseDuration = 0.8F;
inline constexpr float WinScreenShowFadeDuration = 0.6F;
inline constexpr float WinScreenWidgetsShowDelay = 0.6F;
inline constexpr float WinScreenWidgetsShowOffset = 24;
inline constexpr float WinScreenWidgetsShowDuration = 0.3F;
inline constexpr float WinScreenWidgetsShowPause = 0.2F;
inline constexpr float CalendarPagesMovingDuration = 0.2F;
inline constexpr float CalendarShowHideFadeDuration = 0.1F;
inline constexpr float CalendarFlaresForLockedMonths = 0.5F;
inline constexpr float CalendarFlaresForUnlockedMonths = 1.0F;
// Scale factors, where 1.0 is the original size: 1.1 draws ten percent larger.
inline constexpr float CupStarProgressBarScaleTablet = 1.1F;
inline constexpr float CupStarProgressBarScaleAnimationTablet = 1.5F;
inline constexpr float CupStarProgressBarScaleAnimation = 1.3F;
// A fraction of the bar, where 1.0 is full: 0.975 leaves 2.5 percent of it empty.
inline constexpr float ProgressBarMaxProgressValue = 0.975F;
inline constexpr float BannerProgressBarMaxProgressValue = 0.95F;
inline constexpr float BannerContentProgressBarMinProgressValue = 0.95F;
inline constexpr float BannerContentProgressBarMaxProgressValue = 0.95F;
// A ratio of two lengths and so without a unit, unlike the point values nearby.
inline constexpr float ShortDaysAspectLimit = 1.8F;
inline constexpr float WinScreenTabletWidgetWidth = 375;
inline constexpr int PlaceholderAnimationIterationCount = 5;
inline constexpr float PlaceholderToCupTransitionDuration = 0.3F;
inline constexpr float PlaceholderShowDuration = 0.3F;
inline constexpr float ToastRequestWithoutInternetShowDelay = 0.3F;
inline constexpr float PlaceholderMoveDuration = 1.2F;
// Together with the duration above this sets the speed: 375 points in 1.2 seconds is 312.5 points
// per second. Changing one alone makes the movement faster or slower.
inline constexpr float PlaceholderMoveDistance = 375;
inline constexpr float ToastShowingDuration = 5;
inline constexpr float ToastTopOffset = -10;

}  // namespace plumbay::DailyChallengeConstants
