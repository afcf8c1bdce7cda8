// The daily-challenge part of the game's feature configuration: the module's settings, sounds and window
// templates, each optional. The game has the feature only when it is given; the awards, for one, need it or
// another feature's to have a manager.
#pragma once

#include "engine/assets/asset.h"

namespace plumbay {

class DailyChallengePlayButtonContentSettings;
class DailyChallengeBannerController;
class DailyChallengeProgressBarScriptableSettings;
class DailyChallengeSettings;
class DailyChallengeSoundSettings;
class TabBarController;
class UiSceneSettingsBase;
class WindowsManager;

class DailyChallengeFeatureConfig : public Asset {
 public:
  static void Describe(TypeBuilder<DailyChallengeFeatureConfig>& type);

  const Ref<DailyChallengeProgressBarScriptableSettings>& DcProgressBarScriptableSettings() const {
    return _dailyProgressBarScriptableSettings;
  }
  const Ref<DailyChallengeSettings>& DcSettings() const { return _dailySettings; }
  const Ref<DailyChallengeSoundSettings>& DcSoundSettings() const { return _dailySoundSettings; }
  const Ref<WindowsManager>& DcWindowsManagerTemplate() const {
    return _dailyChallengeWindowsManagerTemplate;
  }
  const Ref<TabBarController>& DcTabBarTemplate() const { return _tabBarTemplate; }
  // The game's own content beside the play buttons' labels.
  const Ref<DailyChallengePlayButtonContentSettings>& PlayButtonContentSettings() const {
    return _playButtonContentSettings;
  }
  // The banner that the game's menu places.
  const Ref<DailyChallengeBannerController>& DcBannerTemplate() const { return _dcBannerTemplate; }
  // Added to the game scene's window manager while a daily level is played.
  const Ref<UiSceneSettingsBase>& GameSceneScreens() const { return _gameSceneScreens; }

 private:
  Ref<DailyChallengeProgressBarScriptableSettings> _dailyProgressBarScriptableSettings;
  Ref<DailyChallengeSettings> _dailySettings;
  Ref<DailyChallengeSoundSettings> _dailySoundSettings;
  Ref<WindowsManager> _dailyChallengeWindowsManagerTemplate;
  Ref<TabBarController> _tabBarTemplate;
  Ref<DailyChallengePlayButtonContentSettings> _playButtonContentSettings;
  Ref<DailyChallengeBannerController> _dcBannerTemplate;
  Ref<UiSceneSettingsBase> _gameSceneScreens;
};

}  // namespace plumbay
