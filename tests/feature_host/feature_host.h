// The fixture for the feature modules as the game plugs them in: the real project context, launched on the
// scripted native side as far as the end of the A/B phase (no scene beyond the consent screen is built), with
// the feature configurations the test gives, and then the creation steps it asks for. The configurations
// reach the launch as they do in the desktop's build with features (game/app/feature_build.h).
//
//   LoopbackServer server;
//   AwardsService awards(server);
//   Launch({.Awards = AwardsConfig(awards), .LiveOps = "{}"}, {&PlumbayProjectContext::CreateAwards});
//   EXPECT_TRUE(GetInstance<AwardsWrapper>()->IsAwardsFeatureEnabled());
#pragma once

#include <string>
#include <vector>

#include "game/app/feature_build.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {

class AwardsService;

class FeatureHost : public NativeServicesTest {
 public:
  // An awards configuration whose servers are those of `service`; `settings` adds fields of the awards
  // manager's settings, as a JSON object.
  static std::string AwardsConfig(const AwardsService& service, const std::string& settings = "{}");

 protected:
  // Launches a new run on this test's data folder (the one before, if any, ends first), waits for the end of
  // the A/B phase and then runs the steps in the order given.
  void Launch(const FeatureConfigs& configs, const std::vector<CreationStep>& steps = {});

  PlumbayProjectContext& Context() const;

  template <class T>
  static Service<T> GetInstance() {
    return ProjectContext::GetInstance<T>();
  }

 private:
  bool _launched = false;
};

}  // namespace plumbay
