// The fixture for parts of the game that run without the launch: the native services, the saves and the
// shipped settings, bound under the types that the launch binds them under. Bind more in Services().Context.
#pragma once

#include "game/data/profiles/game_profile_manager.h"
#include "game/data/profiles/user_profile_manager.h"
#include "game/data/settings/features_controller.h"
#include "game/data/settings/settings_wrapper.h"
#include "game/data/settings/zor_controller.h"
#include "game/services/ads/plumbay_ads_manager.h"
#include "modules/local_data_storage/local_storage.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {

class GameServicesTest : public NativeServicesTest {
 protected:
  static constexpr const char* PlayAlone = R"({"core_bot_enabled": 2})";

  // Also after Restart.
  void StartGameServices(std::string configJson = "{}");
  // StartGameServices does this unless told otherwise.
  void ReadSettings();

  bool HoldsSettingsBack = false;

  std::shared_ptr<LocalStorage> Storage;
  std::shared_ptr<UserProfileManager> User;
  std::shared_ptr<GameProfileManager> Profile;
  std::shared_ptr<FeaturesController> Features;
  std::shared_ptr<SettingsWrapper> Settings;
  std::shared_ptr<PlumbayAdsManager> Ads;

 private:
  std::shared_ptr<ZorController> _package;
};

}  // namespace plumbay
