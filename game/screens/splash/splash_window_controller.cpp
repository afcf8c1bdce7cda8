/*
 * Sets the status bar, plays the opening animation, waits for the A/B controller and then picks
 * the next scene; each stage starts the next through a callback.
 */
#include "game/screens/splash/splash_window_controller.h"

#include "game/data/profiles/game_profile_manager.h"
#include "game/services/ads/plumbay_ads_manager.h"
#include "game/services/modes/app_state_sender.h"
#include "game/services/scenes/scene_helper.h"
#include "modules/core/context/project_context.h"
#include "modules/wrappers/ab/ab_controller.h"

namespace plumbay {

void SplashWindowController::OnInit() {
  const auto utils = ProjectContext::GetInstance<IMirelUtils>();
  if (IsStatusBar()) {
    utils->ShowStatusBar();
  } else {
    utils->HideStatusBar();
  }
  // With animation switched off the view calls back at once, so LoadLogic may run before OnInit
  // has returned.
  _view->StartAnimation(Guarded(this, [this] { LoadLogic(); }));
}

void SplashWindowController::LoadLogic() {
  ProjectContext::AddCallback<IMirelAbController>(Guarded(this, [](auto&&) { LoadScene(); }));
}

void SplashWindowController::LoadScene() {
  if (ProjectContext::GetInstance<GameProfileManager>()->IsTutorialCompleted()) {
    return SceneHelper::LoadSceneAsync(ProjectScenes::Menu);
  }
  // The early return above keeps a player with a finished tutorial from requesting a level as
  // well.
  const auto ads = ProjectContext::GetInstance<PlumbayAdsManager>();
  ads->ResetInterstitialTimer();
  ads->ResetCurrentInterDelay();
  ProjectContext::GetInstance<IAppStateSender>()->RequestLevelStart(/*isNewGame=*/true, GScreenName::none);
}

}  // namespace plumbay
