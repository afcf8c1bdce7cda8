/*
 * Sends one event of each kind through Analytics and compares the recorded names and parameter
 * texts with exact strings. The comparison covers the order of events and of the parameters inside
 * them, so moving a parameter or changing the module version fails the test.
 */
#include "modules/awards/awards_analytics.h"

#include "tests/native_support/native_services_test.h"

namespace plumbay::awards {
namespace {

using testing::ElementsAre;
using AwardsAnalytics = NativeServicesTest;

TEST_F(AwardsAnalytics, EventsCarryTheirParametersInOrderWithTheModuleVersion) {
  Analytics::Open();
  Analytics::Action(AwardsActions::dc_calendar);
  // The size is passed in bytes and reported in mebibytes: 5,242,880 / 1,048,576 = 5.
  Analytics::DownloadSuccess(4, 2, 5'242'880);
  Analytics::DownloadError(4, AwardsLoadFailReason::disk_space, "full", 3);
  Analytics::ToastShow(ToastType::offline);
  // The absent object leaves its key out of the parameters; the call below gives an object but no
  // message, and there the message key is missing.
  Analytics::SendGameHandledException("ModuleData", GameHandledException::write_exception, std::nullopt,
                                      "disk");
  Analytics::SendGameHandledException("Awards.MigrateTo200", GameHandledException::invalid_value, "0323");
  std::vector<std::string> sent;
  for (const auto& event : Native().Events()) {
    // Other recorded events are skipped, because ElementsAre demands exactly the listed elements.
    if (event.Name.starts_with("g_awards") || event.Name.starts_with("awards") ||
        event.Name == "game_handled_exception") {
      sent.push_back(event.Name + " " + event.Parameters);
    }
  }
  EXPECT_THAT(
      sent,
      ElementsAre(R"(g_awards_open {"module_ver":"2.0.4"})",
                  R"(g_awards_action {"action":"dc_calendar","module_ver":"2.0.4"})",
                  R"(awards_download_success {"uid":4,"time_1s":2,"disk_space":5,"module_ver":"2.0.4"})",
                  R"(awards_download_error {"uid":4,"reason":"disk_space","time_1s":3,"message":"full",)"
                  R"("module_ver":"2.0.4"})",
                  R"(awards_toast_show {"type":"offline","module_ver":"2.0.4"})",
                  R"(game_handled_exception {"module":"awards","version":"2.0.4","source":"ModuleData",)"
                  R"("reason":"write_exception","message":"disk"})",
                  R"(game_handled_exception {"module":"awards","version":"2.0.4",)"
                  R"("source":"Awards.MigrateTo200","reason":"invalid_value","object":"0323"})"));
}

}  // namespace
}  // namespace plumbay::awards
