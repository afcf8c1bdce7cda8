/*
 * Gives a test a scripted native host from construction on, and the services when it asks. The
 * configuration is scripted before the services are made, so they find it as they start.
 */
#include "tests/native_support/native_services_test.h"

#include "engine/base/json.h"
#include "engine/platform/application.h"

namespace plumbay {

NativeServicesTest::NativeServicesTest() { Install(); }

NativeServices& NativeServicesTest::CreateServices(std::shared_ptr<AdsManager> ads) {
  // Services made earlier are destroyed here, so references to them from a previous call no longer
  // hold.
  return _services.emplace(std::move(ads));
}

NativeServices& NativeServicesTest::StartServices(std::string configJson) {
  Native().SetConfig(std::move(configJson));
  NativeServices& services = CreateServices();
  EXPECT_TRUE(RunUntil([&] { return services.AreReady(); })) << "The native services did not start";
  services.Ads->SetBannerEnable(true);
  services.Ads->SetInterstitialEnable(true);
  services.Ads->SetRewardedEnable(true);
  Native().Forget();
  return services;
}

void NativeServicesTest::UpdateConfig(const std::string& configJson) {
  Native().Send("VConfigReceived", WriteJsonText([&](const JsonWriter& message) {
                  message.BeginObject();
                  message.Member("config").String(configJson);
                }));
}

void NativeServicesTest::Restart() {
  EngineTest::Restart();
  _services.reset();
  Install();
}

void NativeServicesTest::Install() {
  Application::SetPreferredLanguages({"en-US"});
  _native = std::make_shared<ScriptedStandIn>();
  NativeBridge::SetHost(_native);
}

}  // namespace plumbay
