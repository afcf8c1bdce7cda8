/*
 * Supplies the captions and actions of the win screen's large buttons. The ordinary set offers the
 * next level and the menu, while the live-ops set has a single button that leads to the menu
 * scene. The actions are free functions that fetch their services when pressed, so they hold
 * nothing of the provider that listed them.
 */
#include "game/screens/win/win_screen_buttons.h"

#include "game/data/profiles/game_profile_manager.h"
#include "game/rules/constants.h"
#include "game/screens/kit/screen_text.h"
#include "game/services/ads/plumbay_ads_manager.h"
#include "game/services/analytics/hexley_analytics.h"
#include "game/services/modes/app_state_sender.h"
#include "game/services/scenes/scene_helper.h"
#include "game/services/sound/sound_manager.h"
#include "modules/core/context/project_context.h"

namespace plumbay {
namespace {

std::string NextLevelCaption(WinnerType winner) {
  if (winner != WinnerType::Player) return ScreenText("win_screen_title_lose");
  // The level to come is one past the finished total: with 12 levels finished, the caption is
  // given 13.
  return ScreenText(Constants::Localization::MainMenuLevelXKey,
                    ProjectContext::GetInstance<GameProfileManager>()->TotalFinishedLevels() + 1);
}

// Serves both outcomes, so a retry after a loss also requests a new game.
void NextLevel() {
  HexleyAnalytics::SendGScreenAction(GScreenName::win_screen, GScreenAction::new_game);
  ProjectContext::GetInstance<SoundManager>()->PlayButtonClick();
  ProjectContext::GetInstance<IAppStateSender>()->RequestLevelStart(/*isNewGame=*/true,
                                                                    GScreenName::win_screen);
  const auto ads = ProjectContext::GetInstance<PlumbayAdsManager>();
  // Both interstitial timings are reset before this placement is requested, after the level start
  // has been sent.
  ads->ResetInterstitialTimer();
  ads->ResetCurrentInterDelay();
  ads->ShowInterstitial(Constants::AdsPlacements::GameStartInterstitial);
}

// Shared by both menu buttons; Main adds the analytics event, which the live-ops button does not
// send.
void LeaveForMenu() {
  ProjectContext::GetInstance<SoundManager>()->PlayButtonClick();
  SceneHelper::LoadSceneAsync(ProjectScenes::Menu);
}

void Main() {
  HexleyAnalytics::SendGScreenAction(GScreenName::win_screen, GScreenAction::main_screen);
  LeaveForMenu();
}

}  // namespace

std::vector<ButtonConfig> ButtonsConfigProviderWinScreen::GetButtonsConfig() {
  return {{"next", NextLevelCaption(_winner), ButtonType::White, NextLevel, /*IsFadeAnimationRequired=*/true},
          {"menu", ScreenText(Constants::Localization::WinScreenMainTitleKey), ButtonType::Transparent, Main,
           /*IsFadeAnimationRequired=*/true}};
}

std::vector<ButtonConfig> ButtonsConfigProviderWinScreenLiveOps::GetButtonsConfig() {
  return {{"next", ScreenText("common_button_continue_game"), ButtonType::White, LeaveForMenu,
           /*IsFadeAnimationRequired=*/true}};
}

}  // namespace plumbay
