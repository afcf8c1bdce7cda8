/*
 * Builds the single play button of the main menu and holds the actions behind it. The label shows
 * the number of the next level, and the presence of a save picks which of two static actions the
 * button gets. Both actions go through StartLevel, which differs between them only in the
 * analytics action and the advert placement. The popup is another way into StartNewGame, with a
 * confirmation in front.
 */
#include "game/screens/menu/main_menu_buttons.h"

#include "game/data/profiles/game_profile_manager.h"
#include "game/rules/constants.h"
#include "game/screens/kit/screen_text.h"
#include "game/services/ads/plumbay_ads_manager.h"
#include "game/services/analytics/hexley_analytics.h"
#include "game/services/modes/app_state_sender.h"
#include "game/services/sound/sound_manager.h"
#include "modules/core/context/project_context.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/ui_elements/windows/mirel_popup.h"

namespace plumbay {
namespace {

// The action decides the kind of start as well as the analytics event: new_game asks for a new
// level, and any other value asks to continue. The level is requested before the advert is shown,
// and the interstitial's timer and delay are reset just ahead of it.
void StartLevel(GScreenAction action, std::string_view advertPlacement) {
  HexleyAnalytics::SendGScreenAction(GScreenName::main_screen, action);
  ProjectContext::GetInstance<SoundManager>()->PlayButtonClick();
  ProjectContext::GetInstance<IAppStateSender>()->RequestLevelStart(action == GScreenAction::new_game,
                                                                    GScreenName::main_screen);
  const auto ads = ProjectContext::GetInstance<PlumbayAdsManager>();
  ads->ResetInterstitialTimer();
  ads->ResetCurrentInterDelay();
  ads->ShowInterstitial(advertPlacement);
}

}  // namespace

std::vector<ButtonConfig> ButtonsConfigProviderMainMenu::GetButtonsConfig() {
  // Levels are counted from one for the player: after 4 finished levels the button names level 5.
  const int level = ProjectContext::GetInstance<GameProfileManager>()->TotalFinishedLevels() + 1;
  const bool isSaveExists = ProjectContext::GetInstance<IAppStateSender>()->IsSaveExists();
  return {{.Name = "play",
           .Localization = ScreenText(Constants::Localization::MainMenuLevelXKey, level),
           .Type = ButtonType::Blue,
           .Callback = isSaveExists ? ContinueGame : StartNewGame,
           .IsFadeAnimationRequired = true}};
}

void ButtonsConfigProviderMainMenu::StartNewGame() {
  StartLevel(GScreenAction::new_game, Constants::AdsPlacements::GameStartInterstitial);
}

void ButtonsConfigProviderMainMenu::ContinueGame() {
  StartLevel(GScreenAction::continue_game, Constants::AdsPlacements::GameContinueInterstitial);
}

void ButtonsConfigProviderMainMenu::ShowAreYouSurePopup() {
  const Ref<WindowsManager> windows = ProjectContext::GetInstance<WindowsManager>();
  const MirelPopupButtonData confirm{"restart_popup_button_new_game", StartNewGame};
  // The lambda holds its own reference to the windows manager, as it runs after this function has
  // returned.
  const MirelPopupButtonData cancel{"restart_popup_button_cancel", [windows] { windows->Back(); }};
  const MirelPopupData question("restart_popup_title", "restart_popup_body", "are_you_sure_popup", confirm,
                                cancel,
                                /*backButtonClick=*/nullptr);
  windows->Open<MirelPopupController>(question, /*isPopup=*/true);
}

}  // namespace plumbay
