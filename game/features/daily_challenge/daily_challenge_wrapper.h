// The daily challenge's plug-in. It makes the module's controller with its persistent object, builds the
// game's side of the module (the app-state sender, the reminders, the level pictures and the windows), hands
// them over, and registers the daily-challenge game mode and the game scene's extra windows, so that a daily
// level is played on the game's own board.
#pragma once

#include <memory>

#include "game/app/scenes/configurable_scene_settings.h"
#include "game/features/awards/awards_adapter_challenges.h"
#include "game/features/daily_challenge/daily_challenge_facade.h"
#include "game/features/daily_challenge/daily_challenge_feature_config.h"
#include "game/features/feature_wrapper_base.h"

namespace plumbay {
namespace awards {
class AwardsManager;
}  // namespace awards

class DailyChallengeAppStateSender;
class DailyChallengeController;
class FontsControllerBase;
class GameModeController;
class AwardsAdapterChallenges;
class IDataProvider;
class IJsonProvider;
class ILocalizationController;
class ILocalizationListener;
class IMirelAbController;
class IMirelAppController;
class IMirelHelpDesk;
class IMirelUtils;
class IWindowController;
class UserProfileManager;
class WindowsManagersResolver;

// The project's services that the plug-in needs.
struct DailyChallengeDependencies {
  std::shared_ptr<IMirelUtils> MirelUtils;
  std::shared_ptr<IJsonProvider> JsonProvider;
  std::shared_ptr<IDataProvider> DataProvider;
  std::shared_ptr<IMirelAppController> MirelAppController;
  std::shared_ptr<ILocalizationController> LocalizationController;
  std::shared_ptr<ILocalizationListener> LocalizationListener;
  std::shared_ptr<FontsControllerBase> FontsController;
  Ref<plumbay::WindowsManagersResolver> WindowsManagersResolver;
  std::shared_ptr<plumbay::GameModeController> GameModeController;
  std::shared_ptr<IMirelAbController> MirelAbController;
  std::shared_ptr<awards::AwardsManager> AwardsManager;
  // Opens the calendar from an award once this plug-in hands itself over.
  std::shared_ptr<plumbay::AwardsAdapterChallenges> AwardsAdapterChallenges;
  std::shared_ptr<plumbay::ConfigurableSceneSettingsController> ConfigurableSceneSettingsController;
  std::shared_ptr<IMirelHelpDesk> MirelHelpDesk;
  std::shared_ptr<plumbay::UserProfileManager> UserProfileManager;
};

class DailyChallengeWrapper : public FeatureWrapperBase<DailyChallengeController, DailyChallengeFeatureConfig,
                                                        IDailyChallengeFacade, DailyChallengeDependencies>,
                              public IDailyChallengeCalendarOpener,
                              public std::enable_shared_from_this<DailyChallengeWrapper>,
                              public virtual Tracked {
 public:
  // Through the facade of the moment: nothing before initialisation.
  void OpenCalendar(DailyChallengeAnalytics::ShowCalendarPlacement placement, DateTime openMonth) override {
    Facade()->OpenCalendar(placement, openMonth);
  }

  explicit DailyChallengeWrapper(Ref<DailyChallengeFeatureConfig> config);
  ~DailyChallengeWrapper() override;

  // None before initialisation.
  const std::shared_ptr<DailyChallengeAppStateSender>& AppStateSender() const { return _appStateSender; }

 protected:
  std::shared_ptr<DailyChallengeController> CreateController(const DailyChallengeDependencies& dep) override;
  void OnInitStart(const DailyChallengeDependencies& dep) override;
  std::shared_ptr<IDailyChallengeFacade> CreateFacade(const DailyChallengeDependencies& dep) override;
  void OnInitFinish(const DailyChallengeDependencies& /*dep*/) override {}

 private:
  void WindowsManagerOnOpenWindow(IWindowController& window);

  std::shared_ptr<DailyChallengeAppStateSender> _appStateSender;
  Ref<plumbay::WindowsManagersResolver> _windowsManagersResolver;
  std::shared_ptr<IMirelUtils> _mirelUtils;
  Ref<SceneObject> _host;
};

// The game scene's extra windows, only while a daily level is played.
class DailyChallengeSceneSettingsProvider : public ISceneSettingsProvider {
 public:
  DailyChallengeSceneSettingsProvider(std::shared_ptr<GameModeController> gameModeController,
                                      Ref<DailyChallengeFeatureConfig> featureConfig)
      : _gameModeController(std::move(gameModeController)), _featureConfig(std::move(featureConfig)) {}

  Ref<UiSceneSettingsBase> Provide() override;

 private:
  std::shared_ptr<GameModeController> _gameModeController;
  Ref<DailyChallengeFeatureConfig> _featureConfig;
};

}  // namespace plumbay
