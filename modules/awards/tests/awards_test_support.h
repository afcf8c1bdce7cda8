// What the awards tests share: a data provider on the test's folder, and readers of what was reported.
#pragma once

#include "modules/core/data/preferences_data_provider.h"
#include "modules/core/json/json_provider.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay::awards {

class AwardsTest : public NativeServicesTest {
 protected:
  // "source reason" of each "game_handled_exception" since the last call.
  std::vector<std::string> Reports() {
    std::vector<std::string> reports;
    for (const auto& event : Native().Events("game_handled_exception")) {
      reports.push_back(event.Parameter("source") + " " + event.Parameter("reason"));
    }
    Native().Forget();
    return reports;
  }

  std::shared_ptr<IJsonProvider> _json = std::make_shared<LibraryJsonProvider>();
  std::shared_ptr<IDataProvider> _store = std::make_shared<PreferencesDataProvider>(_json);
};

}  // namespace plumbay::awards
