/*
 * Follows the services from creation to readiness and checks the bridge that carries calls and
 * messages. Start-up is a chain in which a module is started once the message before it has
 * arrived, so the tests withhold, release or repeat messages and look at which native calls were
 * made. The bridge tests cover reading versions, failing calls and the rules for who hears a
 * message.
 */
#include "engine/platform/application.h"
#include "modules/wrappers/bridge/android_invoker.h"
#include "modules/wrappers/bridge/mirel_dispatcher.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using namespace testing;
using StartUpTest = NativeServicesTest;
using BridgeTest = NativeServicesTest;

TEST_F(StartUpTest, CallsTheModulesInOrderAndByTheirClasses) {
  NativeServices& services = CreateServices();
  std::vector<std::string> heard;
  // The listeners are added before any frame runs, as these events are raised while start-up goes
  // on and would otherwise be missed.
  services.App->Initialized.Add(services.App.get(), [&](auto&) { heard.emplace_back("initialized"); });
  services.App->ConsentAccepted.Add(services.App.get(),
                                    [&](bool yes) { heard.emplace_back(yes ? "yes" : "no"); });
  services.App->SessionStateChanged.Add(services.App.get(),
                                        [&](auto state) { heard.emplace_back(NameOf(state)); });
  RunFor(0.2);

  EXPECT_TRUE(services.AreReady()) << "A refused consent still starts everything";
  EXPECT_THAT(heard, ElementsAre("initialized", "no", "started"));
  std::vector<std::string> calls;
  // Class and method together, so that a call sent to the wrong module's class fails the test too.
  for (const NativeCall& call : Native().Calls()) calls.push_back(call.ClassName + " " + call.Method);
  EXPECT_THAT(
      calls,
      ElementsAre("com.tovanik.modules.host.HostPlugin GetModuleVersion",
                  "com.tovanik.wrappers.WrapperAndroid RegisterMessageHandler",
                  "com.tovanik.consent2.host.ConsentPlugin ConsentInit",
                  "com.tovanik.lifecycle.host.LifecyclePlugin LifecycleInit",
                  EndsWith(" SubscribeOnConsentChanges"), EndsWith(" SubscribeOnDeleteUserData"),
                  "com.tovanik.rate.host.RateDialogPlugin RateInit",
                  "com.tovanik.config.host.ConfigPlugin ConfigInit", "com.tovanik.ads.host.AdsPlugin AdsInit",
                  EndsWith(" Initialize"), "com.tovanik.abtest.host.AbTestPlugin AbTestInit"));
  for (const char* method : {"RegisterMessageHandler", "AdsInit"}) {
    // The settings are compared as exact text: False has a capital, which strict JSON would not
    // accept.
    EXPECT_EQ(Native().CallsOf(method).at(0).at(0), NativeValue(R"({"logs":False})"));
  }
}

TEST_F(StartUpTest, EachStepWaitsForTheMessageBeforeIt) {
  Native().Withhold("VConsent");
  Native().Withhold("VConfigReceived");
  NativeServices& services = CreateServices();
  RunFor(5);
  // Five seconds without an answer about consent do not move start-up on; this wait has no early
  // way out.
  EXPECT_THAT(Native().Methods(), Not(Contains("ConfigInit")));

  Native().Release("VConsent");
  RunFor(5);
  // Time alone does not end the wait for a configuration either. As long as none has come, reading
  // values or groups throws instead of giving defaults.
  EXPECT_THAT(Native().Methods(), AllOf(Contains("ConfigInit"), Not(Contains("AbTestInit"))));
  EXPECT_THAT([&] { services.Config->GetConfigValue("key", 1); },
              ThrowsMessage<MirelInitializationException>(StrEq("Wait for ConfigUpdated event")));
  EXPECT_THAT([&] { services.Ab->GetGroup("test"); },
              ThrowsMessage<MirelInitializationException>(
                  StrEq("Application needs to wait for event AllTestsStarted")));

  // The version does not match, but by now any configuration is good enough to start the tests of
  // groups.
  UpdateConfig(R"({"config_app_version": "0.1"})");
  EXPECT_THAT(Native().Methods(), Contains("AbTestInit")) << "The wait is long over";
}

TEST_F(StartUpTest, OnlyAConfigurationForThisVersionEndsTheWaitEarly) {
  for (const bool matches : {true, false}) {
    // The times below are compared with 1 and 3, so each round has to begin with a fresh clock.
    Restart();
    // Game time stands still, which shows that the wait is counted in real time.
    Time::SetScale(0);
    Native().Withhold("VConfigReceived");
    std::vector<double> updates;
    const Connection listening =
        CreateServices().Config->ConfigUpdated.Connect([&] { updates.push_back(Time::RealNow()); });
    RunFor(1);
    UpdateConfig(R"({"config_app_version": ")" + (matches ? Application::Version() : "0.1") + "\"}");
    RunFor(5);
    // The configuration comes at second 1. One for this version is announced right then; the other
    // is held until the wait ends at second 3. Two frames of slack allow for the steps in which
    // time moves.
    EXPECT_THAT(updates, ElementsAre(DoubleNear(matches ? 1 : 3, 2 * FrameSeconds)));
  }
}

TEST_F(StartUpTest, SurvivesAMissingHostVersionAndASecondAdvertStart) {
  // An empty answer, as from a host that gives no version, reads as an empty string and does not
  // stop the start.
  Native().Answer("GetModuleVersion", {});
  StartServices();
  EXPECT_EQ(MirelDispatcher::ModuleVersion(), "");
  // The advert module has already started by now, so its message arrives a second time and must
  // not throw.
  Native().Post("VASdkInitialized");
  RunFrames(3);
  EXPECT_THAT(TakeExceptions(), IsEmpty());
}

TEST_F(BridgeTest, ReadsTheNumberOutOfAModuleVersion) {
  // The number has three parts, the first of at most two digits and the last of at most three, and
  // may begin anywhere: "123.45.6789" gives "23.45.678". Text without such a number comes back
  // whole, as "10.2" does.
  for (const auto& [text, number] : {std::pair{"1.2.3-beta", "1.2.3"},
                                     {"v10.20.300", "10.20.300"},
                                     {"123.45.6789", "23.45.678"},
                                     {"10.2", "10.2"},
                                     {"none", "none"}}) {
    Native().Answer("GetModuleVersion", text);
    EXPECT_EQ(AndroidInvoker::GetModuleVersion(AndroidModule::Ads), number);
  }
  EXPECT_THROW(AndroidInvoker::GetModuleVersion(AndroidModule::EngineUtils), std::invalid_argument);
  EXPECT_THROW(AndroidInvoker::CallStatic(AndroidModule::Ads, "Unknown"), NativeError);
}

TEST_F(BridgeTest, EachLivingListenerHearsAMessageOnce) {
  std::string heard;
  const Tracked first, late;
  MirelDispatcher::RegisterListener(&first, [&](auto, auto) {
    heard += "first ";
    // Added while the message is being delivered, this listener still hears that same message,
    // after the first one.
    MirelDispatcher::RegisterListener(&late, [&](auto name, auto data) { heard.append(name).append(data); });
  });
  // The same object is already registered, so this second callback is ignored.
  MirelDispatcher::RegisterListener(&first, [&](auto, auto) { heard += "again "; });
  // The temporary owner is destroyed at the end of this statement, so the listener is dead before
  // the message is sent.
  MirelDispatcher::RegisterListener(std::make_unique<Tracked>().get(), [&](auto, auto) { heard += "dead "; });
  Native().Send("name", "+data");
  EXPECT_EQ(heard, "first name+data");
}

}  // namespace
}  // namespace plumbay
