// Creates and binds every service that lasts for the whole run, in four phases. Each later one begins when a
// native service reports that it is ready, and relies on all before it:
//
//   1. at once: the device's settings and the native services
//   2. utilities ready, also at once: the status bar and the local storage
//   3. consent answered: nearly everything else
//   4. A/B groups known, so the remote configuration too: the network, and how the game is played
#pragma once

#include <memory>
#include <string>

#include "game/app/adapters/screen_auto_lock_adapter.h"
#include "modules/awards/award_records.h"
#include "modules/core/context/project_context.h"

namespace plumbay {
namespace awards {
class AwardsManager;
struct AwardsManagerSettings;
}  // namespace awards

class AwardsAdapterChallenges;
class AwardsFeatureConfig;
class DailyChallengeFeatureConfig;
class LiveOpsFeatureConfig;
class TournamentsFeatureConfig;

class CultureInfoConfig;
class FontsControllerBase;
class FontsControllerSettings;
class ILanguageDetector;
class LocalizationFontFiles;
class RateUsConfig;
class RateUsFontsSettings;
class ResourcesProvider;
class RewardedManagerSettings;
class SoundEngineSettings;
class ThemeManager;
class ThemesCatalog;
class UlvasServerLink;
class IDataProvider;
class IJsonProvider;
class LocalStorageConfig;
class ServerSettingsScrObj;
class VNetwork;
class ZorController;

class PlumbayProjectContext : public ProjectContext {
 public:
  static void Describe(TypeBuilder<PlumbayProjectContext>& type);

  // Asks for permission to notify; the answer, whichever it is, only ends the wait for it. The launch does
  // not.
  void InitNotificationController();

  // The steps that plug the feature modules in. The launch calls none of them; whoever does, calls them once
  // the A/B groups are known, the awards first, since the daily challenge and the tournaments take its
  // manager.
  void CreateAwards();
  awards::ActiveOptions ConfigureOptions() const;
  void CreateDailyChallenge();
  void CreateTournaments();
  void CreateLiveOps();
  // The debug menu's step: this game has no debug menu, so it makes nothing.
  void CreateVdm() {}

  // The asset service's address, which the A/B phase gives its server link; empty for none.
  const std::string& UlvasUrl() const { return _ulvasProdUrl; }

 protected:
  void InitContainer() override;
  void OnQuit() override;

 private:
  void CreateNativeServices();

  void OnIMirelUtilsInitialized();

  void OnMirelAppControllerInitialize();
  void CreateLocalization();
  void CreateDataProviders();
  void CreateData();
  void BindScreenAutoLock();
  void CreateThemeManager();
  void CreateZorController();
  void CreateWindowServices();
  void ConfigureSoundEngine();
  void CreateRewarded();
  void ConnectAnalytics();
  void AnswerNativeRequests();

  void OnAllAbTestsStarted();
  void CreateUlvas();
  void CreateFontsController();
  void CreateRateUs();
  void CreateFeatures();
  void CreateAppStateSender();
  void OnRequestForNotificationsResult(bool granted);

  Ref<LocalStorageConfig> _localStorageConfig;
  Ref<ServerSettingsScrObj> _serverSettings;
  Ref<UlvasServerLink> _ulvasServerLink;
  std::string _ulvasProdUrl;
  Ref<LocalizationFontFiles> _localizationFontFiles;
  Ref<CultureInfoConfig> _cultureInfoConfig;
  Ref<FontsControllerSettings> _fontsControllerSettings;
  Ref<RateUsConfig> _rateUsDefaultConfig;
  Ref<RateUsFontsSettings> _rateUsFontsSettings;
  Ref<RewardedManagerSettings> _rewardedManagerSettings;
  Ref<SoundEngineSettings> _soundEngineSettings;
  Ref<ThemesCatalog> _themesCatalog;
  // Each feature's configuration; a feature without one is left out.
  Ref<AwardsFeatureConfig> _featureConfig;
  Ref<DailyChallengeFeatureConfig> _dcFeatureConfig;
  Ref<LiveOpsFeatureConfig> _liveOpsFeatureConfig;
  Ref<TournamentsFeatureConfig> _tournamentsFeatureConfig;
  // Set only by a build that plugs the features in: deep links then go to the features' controllers.
  bool _featureDeeplinks = false;

  // These are not bound: whoever needs one is handed it.
  std::shared_ptr<IJsonProvider> _jsonProvider;
  std::shared_ptr<IDataProvider> _dataProvider;
  std::shared_ptr<ZorController> _zorController;
  std::shared_ptr<VNetwork> _network;
  std::shared_ptr<ResourcesProvider> _resourcesProvider;
  std::shared_ptr<ILanguageDetector> _languageDetector;
  std::shared_ptr<FontsControllerBase> _fontsController;
  std::shared_ptr<ThemeManager> _themeManager;
  ScreenAutoLockAdapter _screenAutoLock;
  // Those of the awards configuration once CreateAwards has run.
  std::shared_ptr<awards::AwardsManagerSettings> _awardsManagerSettings;
  std::shared_ptr<awards::AwardsManager> _awardsManager;
  std::shared_ptr<AwardsAdapterChallenges> _awardsAdapterChallenges;
};

}  // namespace plumbay
