/*
 * Gives the module's tests their shared ground: paths into the cache folder, files written there
 * directly, a JSON provider, and the analytics events as short lines of text.
 */
#pragma once

#include "engine/platform/application.h"
#include "modules/core/json/json_provider.h"
#include "tests/http_support/network_frames.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {

class UlvasFixture : public NativeServicesTest {
 protected:
  static constexpr const char* Config = R"({"ulvas_dev_analytics_enabled": 1})";

  static std::filesystem::path Cached(const std::string& name) {
    return Application::PersistentDataPath() / "ulvas_cache" / name;
  }
  static void Put(const std::string& name, std::string_view content) {
    EXPECT_FALSE(WriteFile(Cached(name), AsBytes(content)));
  }

  // The events since the last call, each as "<state or reason> <object>".
  std::vector<std::string> Reports() {
    // Events still on their way must land first, or they would turn up in the next call's list.
    EXPECT_TRUE(RunNetworkUntilQuiet());
    std::vector<std::string> reports;
    for (const AnalyticsEvent& event : Native().Events()) {
      // The two parameters are simply joined, so "downloaded a" and "invalid_value ../a" come out
      // alike.
      reports.push_back(event.Parameter("state") + event.Parameter("reason") + " " +
                        event.Parameter("object"));
    }
    Native().Forget();
    return reports;
  }

  const std::shared_ptr<IJsonProvider> _json = std::make_shared<LibraryJsonProvider>();
};

}  // namespace plumbay
