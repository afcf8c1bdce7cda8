/*
 * Builds the storage first, because both profile managers take it, and binds the objects in the
 * context before it waits for the services to be ready.
 */
#include "tests/game_support/game_services_test.h"

#include "game/rules/constants.h"

namespace plumbay {

void GameServicesTest::StartGameServices(std::string configJson) {
  Native().SetConfig(std::move(configJson));
  Ads = std::make_shared<PlumbayAdsManager>();
  NativeServices& services = CreateServices(Ads);

  Storage = std::make_shared<LocalStorage>(LocalStorageConfig(), services.Utils);
  User = std::make_shared<UserProfileManager>(*Storage, services.App);
  Profile = std::make_shared<GameProfileManager>(*Storage);
  Features = std::make_shared<FeaturesController>(services.Config);
  _package = std::make_shared<ZorController>();
  Settings = std::make_shared<SettingsWrapper>(_package);
  Settings->Initialize(Features);
  // The settings already hold the package here, so a test that sets HoldsSettingsBack can call
  // ReadSettings later and fill that same package.
  if (!HoldsSettingsBack) ReadSettings();

  services.Context.Bind(Storage);
  services.Context.Bind(User);
  services.Context.Bind(Profile);
  services.Context.Bind(Features);
  services.Context.Bind(Settings);
  // A failed wait marks the test as failed but does not end it, so the caller still runs on.
  EXPECT_TRUE(RunUntil([&] { return services.AreReady(); })) << "The services did not start";
  Native().Forget();
}

void GameServicesTest::ReadSettings() {
  _package->ReadSettingsZor(ShippedFolder() / Constants::Zor::SettingsZorName);
}

}  // namespace plumbay
