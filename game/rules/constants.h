// The game's fixed numbers and names, by topic.
#pragma once

#include <cstdint>

namespace plumbay::Constants {

// Collects compile-time numbers and strings in nested namespaces, with no state and no functions.
// Being inline constexpr, each has one definition shared by the files that include this header,
// and a changed value reaches them only when they are rebuilt. The strings are char arrays, so two
// of them must not be compared with ==, which would compare addresses; compare through std::string
// or std::string_view instead.
inline constexpr bool IsLogs = false;

namespace Plumbay {
// An integer in milliseconds, unlike the animation times below, which are float seconds: 500 here
// is 0.5 there.
inline constexpr int PathCalculationTimeThreshold = 500;      // Milliseconds.
// Four times the threshold above.
inline constexpr int BotPathCalculationTimeThreshold = 2000;  // Milliseconds.
// Equal to MaxMovesPerTurn but not derived from it, so changing one leaves the other as it is.
inline constexpr int TileStacksInHand = 3;
inline constexpr int TilesThreshold = 10;  // A top group of this size is cleared.
inline constexpr char SaveName[] = "GameSave";
// Differs from SaveName so that the two kinds of game do not share one save. Changing either name
// would leave the saves already stored under it unfound.
inline constexpr char SaveNameMultiplayer[] = "GameSaveMultiplayer";
// Ten tiles piled without gaps, the size that is cleared, are 10 × 0.15 = 1.5 high, or one and a
// half cell widths.
inline constexpr float TileHeight = 0.15f;  // A cell is 1 wide.
inline constexpr int MaxMovesPerTurn = 3;
inline constexpr int MultiplayerScoresDiffThreshold = 100;
}  // namespace Plumbay

namespace SmartStacks {
// A whole percentage from 0 to 100, while the progress threshold below is a fraction. In integer
// arithmetic multiply before dividing: 10 of 19 cells is 10 * 100 / 19 = 52, but 10 / 19 * 100 is
// 0.
inline constexpr int EasyStacksOccupiedCellsPercentThreshold = 50;
// With a target of 200, this share is reached at 140.
inline constexpr float EasyStacksProgressThreshold = 0.7f;  // The share of the target at which help ends.
inline constexpr int EasyStacksCount = 1;
inline constexpr int HardStacksCount = 2;
inline constexpr int LastGamesCount = 3;
inline constexpr int HardStacksRandomTilesAmountMax = 9;
}  // namespace SmartStacks

// Localization keys.
namespace HighScores {
// The keys come in three parallel sets, for the game screen's title, the win screen's title and
// the game screen's animation, each with the same four periods. A new period needs a key in all
// three.
inline constexpr char Daily[] = "game_screen_title_best_score_today";
inline constexpr char Weekly[] = "game_screen_title_best_score_week";
inline constexpr char Monthly[] = "game_screen_title_best_score_month";
inline constexpr char AllTime[] = "game_screen_title_best_score_all_time";
inline constexpr char NewDaily[] = "win_screen_title_best_score_today";
inline constexpr char NewWeek[] = "win_screen_title_best_score_week";
inline constexpr char NewMonth[] = "win_screen_title_best_score_month";
inline constexpr char NewAllTime[] = "win_screen_title_best_score_all_time";
inline constexpr char PopupDaily[] = "game_screen_animation_best_score_today";
inline constexpr char PopupWeek[] = "game_screen_animation_best_score_week";
inline constexpr char PopupMonth[] = "game_screen_animation_best_score_month";
inline constexpr char PopupAllTime[] = "game_screen_animation_best_score_all_time";
}  // namespace HighScores

// The settings package and its entries.
namespace Zor {
// The package's file name; the names below it are looked up inside and must match its entries
// exactly, including the capital in "Levels".
inline constexpr char SettingsZorName[] = "settings.zor";
inline constexpr char GameSettingsName[] = "settings";
inline constexpr char DefaultLevelSequenceName[] = "sequence";
inline constexpr char SmartStacksSettingsName[] = "smartstacks";
inline constexpr char LevelsFolderName[] = "Levels";
inline constexpr char LevelDefaultName[] = "level_default";
}  // namespace Zor

// Times, durations, intervals and periods are seconds; the rest are scales or distances of their view.
namespace Animations {
inline constexpr float LockShakeAmplitude = 20;
inline constexpr float LockShakePeriod = 0.05f;
inline constexpr float LockShakeFinalPeriod = 0.05f;
inline constexpr float LockUnlockTime = 0.3f;
inline constexpr float LockHeaderUnlockedPositionY = 0.06f;
inline constexpr float LockUnlockIdleTime = 0.07f;
inline constexpr float LockIdleTime = 0.1f;
inline constexpr float LockFadeIdleTime = 0.05f;
inline constexpr float LockFadeTime = 0.1f;
inline constexpr float LockScaleTime = 0.2f;
inline constexpr float TextFadeTime = 0.15f;
inline constexpr float ParticlesStartTime = 0.1f;
inline constexpr float CellColorChangeTime = 0.2f;
inline constexpr float ParticlesPlayTime = 0.4f;
inline constexpr float AdsIconScaleTime = 0.4f;
inline constexpr float AdsIconFadeTime = 0.2f;
inline constexpr float AdsTextFadeTime = 0.2f;
inline constexpr float RewardedUnlockIdleTime = 0.2f;
inline constexpr float StackSpawnDuration = 0.3f;
inline constexpr float FieldRotationTime = 0.1f;
inline constexpr float StackTopTilesCounterFadeTime = 0.1f;
// Shorter than StackSpawnDuration, so spawns started this far apart overlap: three stacks would
// finish after 2 × 0.05 + 0.3 = 0.4 seconds, not 0.9.
inline constexpr float StackSpawnInterval = 0.05f;
inline constexpr float StackScaleActivePlayer = 1;
inline constexpr float StackScaleInactivePlayer = 0.8f;
inline constexpr float HighlightPlayerDuration = 0.3f;
inline constexpr float StackBounceBackTime = 0.05f;
// The bounce limits lie evenly around the normal scale of 1, a tenth above and a tenth below, for
// width and height alike.
inline constexpr float StackBounceScaleWidthMax = 1.1f;
inline constexpr float StackBounceScaleWidthMin = 0.9f;
inline constexpr float StackBounceScaleHeightMax = 1.1f;
inline constexpr float StackBounceScaleHeightMin = 0.9f;
// The three width legs run one after another, normal to widest, widest to narrowest and back to
// normal, and add up to 0.05 + 0.11 + 0.09 = 0.25 seconds. The middle leg covers twice the
// distance of the others.
inline constexpr float StackBounceWidthNormToMaxTime = 0.05f;
inline constexpr float StackBounceWidthMaxToMinTime = 0.11f;
inline constexpr float StackBounceWidthMinToNormTime = 0.09f;
inline constexpr float TileDisappearingTime = 0.2f;
inline constexpr float TileDisappearingWidth = 0.1f;
inline constexpr float TileDisappearingHeight = 0.5f;
// Shorter than TileDisappearingTime, so neighbouring tiles vanish in overlap: ten tiles would take
// 9 × 0.03 + 0.2 = 0.47 seconds.
inline constexpr float TileDisappearingInterval = 0.03f;
inline constexpr float StackSelectionTime = 0.05f;
inline constexpr float StackSelectionLiftDelta = 150;
inline constexpr float TilesFlyingInterval = 0.065f;
// Exactly eight flying intervals, 8 × 0.065. It is written out, not computed, so it does not
// follow a change to the interval.
inline constexpr float TilesFlyingTotalTime = 0.52f;
inline constexpr float ProgressBarTime = 0.7f;
}  // namespace Animations

// Seconds.
namespace ScoresAnimations {
inline constexpr float ScoreChangedAnimationTime = 0.3f;
inline constexpr float CupFlightDuration = 0.4f;
inline constexpr float CupFlightDelay = 0.1f;
inline constexpr float UpdateHighScoresDelay = 0.3f;
}  // namespace ScoresAnimations

namespace WinScreenAnimations {
inline constexpr int GameFieldRectOffset = 25;
inline constexpr int GameFieldBordersOffset = 15;
}  // namespace WinScreenAnimations

// Stored in saves and packages: never renumber these. Class ids stand in the record tables.
namespace SerializerContainer {
// The numbers 1 to 9 are taken, so the next class gets 10. Reusing a number would make older data
// read as the wrong class.
inline constexpr std::uint16_t UserProfileData = 1;
inline constexpr std::uint16_t GameProfileData = 2;
inline constexpr std::uint16_t GameSettings = 3;
inline constexpr std::uint16_t LevelConfig = 4;
inline constexpr std::uint16_t GameData = 5;
inline constexpr std::uint16_t LevelSequence = 6;
inline constexpr std::uint16_t SmartStacksSettings = 7;
inline constexpr std::uint16_t DebugData = 8;
inline constexpr std::uint16_t GameDataMultiplayer = 9;
}  // namespace SerializerContainer

namespace ScreenId {
// The tournaments' own screen ids are not in this list; TournamentsUiAdapter declares them.
inline constexpr char Splash[] = "splash_window";
// The tournaments adapter holds its own copies of this id and of MainScreen, so a change here has
// to be made there too.
inline constexpr char WinScreen[] = "win_screen";
inline constexpr char GameScreen[] = "game_screen";
inline constexpr char GameOver[] = "game_over_screen";
inline constexpr char Tutorial[] = "tutorial";
// The same text as Zor::GameSettingsName, but that one names a package entry and this one a
// screen; they may change separately.
inline constexpr char Settings[] = "settings";
inline constexpr char About[] = "about";
inline constexpr char MainScreen[] = "main_screen";
inline constexpr char NoInternet[] = "no_internet";
inline constexpr char SelectDifficulty[] = "select_difficulty";
inline constexpr char SkipTutorial[] = "skip_tutorial_popup";
}  // namespace ScreenId

namespace Deeplinks {
// Both links share the plumbay scheme and differ only in the part after it.
inline constexpr char DeepLinkUniversal[] = "plumbay://universal";
inline constexpr char DeepLinkLiveops[] = "plumbay://liveops";
}  // namespace Deeplinks

namespace AdsPlacements {
inline constexpr char GameStartInterstitial[] = "game_start";
inline constexpr char GameRestartInterstitial[] = "game_restart";
inline constexpr char GameContinueInterstitial[] = "game_continue";
inline constexpr char GameWinInterstitial[] = "game_win";
inline constexpr char GameHintRewarded[] = "game_hint";
// The value does not echo the constant's name as its neighbours' do, so search for
// "game_more_moves" as well.
inline constexpr char GameOverRewarded[] = "game_more_moves";
inline constexpr char ExtraCellRewarded[] = "extra_cell";
inline constexpr char GameScreenBanner[] = "bottom";
}  // namespace AdsPlacements

// The interstitial shown during a level: placements, then remote-configuration keys with their defaults.
namespace InterstitialOnProgress {
inline constexpr char GameOnProgressInterstitial[] = "gamescreen_progress";
inline constexpr char GameOnProgressIsReadyFalseInterstitial[] = "gamescreen_progress_is_ready_false";
inline constexpr char AdsInterstitialMinSolvedKey[] = "gsinter_min_solved";
inline constexpr int AdsInterstitialMinSolvedDefaultValue = 1;
inline constexpr char AdsInterstitialOnProgressDelayKey[] = "gsinter_delay";
// The default for the gsinter_delay key above, although its name lacks the DefaultValue ending of
// the other two. 240 seconds is four minutes.
inline constexpr int AdsInterstitialOnProgressDelay = 240;  // Seconds.
inline constexpr char AdsInterstitialOnProgressEnabledKey[] = "gsinter_enable";
// An integer switch rather than a bool: 1 leaves the interstitial on unless the configuration says
// otherwise.
inline constexpr int AdsInterstitialOnProgressEnabledDefaultValue = 1;
}  // namespace InterstitialOnProgress

// Keys of button captions.
namespace Localization {
// The same key as MainMenuNewGameTitleKey, so editing its translation changes the caption in both
// places.
inline constexpr char WinScreenNextLevelTitleKey[] = "common_button_new_game";
inline constexpr char WinScreenMainTitleKey[] = "win_screen_main";
inline constexpr char MainMenuLevelXKey[] = "common_button_level";
inline constexpr char MainMenuNewGameTitleKey[] = "common_button_new_game";
inline constexpr char MainMenuContinueTitleKey[] = "common_button_continue_game";
}  // namespace Localization

}  // namespace plumbay::Constants
