// The fixture for anything that talks to the native side or needs a data folder. The scripted stand-in
// answers from the start, so analytics work at once; the services are there on request:
//
//   StartServices(R"({"gsinter_delay": 10})");
//   RateUs rateUs(Services().Config, Services().Utils);
//   EXPECT_THAT(Native().EventNames(), ElementsAre("rate_us_display"));
#pragma once

#include <optional>

#include "tests/native_support/native_services.h"
#include "tests/native_support/scripted_stand_in.h"
#include "tests/support/engine_test.h"

namespace plumbay {

class NativeServicesTest : public EngineTest {
 public:
  ScriptedStandIn& Native() const { return *_native; }
  NativeServices& Services() { return _services.value(); }

  // Makes the services without running a frame, for tests of start-up itself.
  NativeServices& CreateServices(std::shared_ptr<AdsManager> ads = std::make_shared<AdsManager>());
  // Runs frames until all are ready, switches the adverts on, and forgets the calls made so far.
  NativeServices& StartServices(std::string configJson = "{}");
  // Replaces the remote configuration of started services, at once.
  void UpdateConfig(const std::string& configJson);

 protected:
  NativeServicesTest();

  // A new process on the same data folder, with a new stand-in and no services yet.
  void Restart();

 private:
  void Install();

  std::shared_ptr<ScriptedStandIn> _native;
  std::optional<NativeServices> _services;
};

}  // namespace plumbay
