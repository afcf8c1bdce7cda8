/*
 * Checks the analytics of live events: which state changes are reported when the configuration
 * changes, and what the popup, banner and loading reports contain. The functions under test are
 * free functions over state set up by Initialize, which reads a record of known events from the
 * store. Tests feed them configurations and compare what reaches the scripted native side. Reading
 * states through the fixture's helper takes them away, so each check sees only what was sent since
 * the last one.
 */
#include "modules/liveops/analytics/live_ops_analytics.h"

#include <gmock/gmock.h>

#include <functional>

#include "modules/core/data/preferences_data_provider.h"
#include "modules/core/json/json_provider.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using namespace LiveOpsAnalytics;

class LiveOpsAnalyticsTest : public NativeServicesTest {
 protected:
  LiveOpsAnalyticsTest() {
    Clock::SetVirtual(DateTime(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc));
    Clock::SetUtcOffset(TimeSpan());
    // Run for each test with a store of its own, because the functions keep their state outside
    // the fixture.
    Initialize(store);
  }

  // Each entry starts on 1 April at 10:00 and lasts 86400 seconds, one day, so by the fixture's
  // clock of 1 May it has been over for about a month.
  static LiveOpsConfig Config(const std::vector<int>& ids) {
    LiveOpsConfig config;
    for (const int id : ids) {
      auto entry = std::make_shared<LiveOpsEventConfig>();
      entry->id = id;
      entry->analytics_id = "e" + std::to_string(id);
      entry->duration = 86400;
      entry->conditions = LiveOpsConditionsObject{{"start_date", "2024-04-01T10:00:00Z"}};
      config.content->push_back(entry);
    }
    return config;
  }

  // Each "liveops_state" as "uid state message".
  std::vector<std::string> States() {
    // Within the fixture this name hides LiveOpsAnalytics::States, which therefore has to be
    // called with its full name.
    return Native().TakeEvents("liveops_state", {"uid", "state", "message"});
  }

  std::shared_ptr<IDataProvider> store =
      std::make_shared<PreferencesDataProvider>(std::make_shared<LibraryJsonProvider>());
};

TEST_F(LiveOpsAnalyticsTest, AnUnreadableStateRecordIsSetAsideReportedAndReadAsNone) {
  // Well-formed JSON, but Uid is text where a number is needed, so reading the record fails.
  constexpr char Damaged[] = R"({"Events":[{"Uid":"x"}]})";
  store->SetValue("liveops_state_2.3", std::string(Damaged));
  // The constructor has already initialized from an empty store; only a second call reads the
  // damaged record. The raw text is kept under a key of its own, so it is not lost when new states
  // are saved.
  Initialize(store);
  EXPECT_TRUE(LiveOpsAnalytics::States().Events.empty());
  EXPECT_EQ(store->GetValue<std::string>("liveops_state_2.3.Unreadable"), Damaged);
  const std::vector<AnalyticsEvent> reports = Native().Events("game_handled_exception");
  ASSERT_EQ(reports.size(), 1U);
  EXPECT_EQ(reports[0].Parameter("module"), "liveops");
  EXPECT_EQ(reports[0].Parameter("object"), "liveops_state_2.3");
  EXPECT_EQ(reports[0].Parameter("reason"), "parse_error");
}

TEST_F(LiveOpsAnalyticsTest, NewEntriesAreReportedOnceWithTheirFinish) {
  // The same entry comes first from the saved configuration and then from the server, and only the
  // first sighting is reported. The message is empty, which leaves the space at the end of "1 new
  // ".
  ConfigUpdated(Config({1}), true, -1);
  ConfigUpdated(Config({1}), false, -1);
  EXPECT_THAT(States(), ElementsAre("1 new "));
  EXPECT_EQ(States().size(), 0U);
  // Start date plus one day, 2 April 10:00:00, written as one number from year down to second.
  EXPECT_EQ(store->GetValue<LiveOpsStateData>(StateKey).Events.at(0).FinishDate, 20240402100000);
}

TEST_F(LiveOpsAnalyticsTest, EventsThatLeftTheConfigurationAreReportedGone) {
  ConfigUpdated(Config({1, 2}), false, -1);
  LiveOpsState("e1", 1, AnalyticsEventState::state_active, 0);
  LiveOpsState("e1", 1, AnalyticsEventState::state_wait, 0);
  LiveOpsState("e2", 2, AnalyticsEventState::state_active, 0);
  // Two "new" reports from the configuration and the three sent by hand. This call takes them, so
  // the next ones find nothing.
  EXPECT_EQ(States().size(), 5U);
  EXPECT_EQ(States().size(), 0U);
  EXPECT_EQ(States().size(), 0U);

  ConfigUpdated(Config({}), true, -1);  // A saved configuration never says an event is gone.
  EXPECT_EQ(States().size(), 0U);
  // Event 1 is reported completed and finished before it disappears. Event 2, whose id is the last
  // argument, goes straight to disappeared.
  ConfigUpdated(Config({}), false, 2);
  EXPECT_THAT(States(), ElementsAre("1 completed time", "1 finished hidden", "1 disappeared completed",
                                    "2 disappeared completed"));
  // Both departures have been reported, so the same empty configuration adds nothing.
  ConfigUpdated(Config({}), false, -1);
  EXPECT_EQ(States().size(), 0U);
}

TEST_F(LiveOpsAnalyticsTest, RewardMessagesNameEachReward) {
  // The number after the name depends on the type: a hint shows its amount, 3, while a medal shows
  // its id, 77, and not its amount of 2.
  EXPECT_EQ(RewardsMessage({{0, LiveOpsRewardType::Hint, 3}, {77, LiveOpsRewardType::Medal, 2}}),
            "Hint:3,Medal:77");
  EXPECT_EQ(RewardsMessage({}), "");
}

TEST_F(LiveOpsAnalyticsTest, PopupBannerAndLoadingReportsCarryTheHeadAndTheirOwnParametersInOrder) {
  struct Case {
    std::function<void()> send;
    const char* name;
    const char* parameters;
  };
  // The expected text is the whole parameter JSON, so the order counts as well as the values. Each
  // report opens with id, uid and module_ver. The enumerator continue_ is sent as "continue", the
  // banner flag as "loading" or "ready", and an empty id or a uid of -1 goes out as it is.
  const std::vector<Case> cases{
      {[] { LiveopsPopupOpen("spring", 5, PopupType::ge_screen, OpenPlacement::g_event_deeplink, 2); },
       "liveops_popup_open",
       R"({"id":"spring","uid":5,"module_ver":"3.0.5","type":"ge_screen","placement":"g_event_deeplink",)"
       R"("segment_id":2})"},
      {[] { LiveopsPopupClose("spring", 5, PopupType::g_event_reward, CloseAction::continue_, 0); },
       "liveops_popup_close",
       R"({"id":"spring","uid":5,"module_ver":"3.0.5","type":"g_event_reward","action":"continue",)"
       R"("segment_id":0})"},
      {[] { LiveopsShowBanner("spring", 5, -1, false, ""); }, "liveops_show_banner",
       R"({"id":"spring","uid":5,"module_ver":"3.0.5","segment_id":-1,"state":"loading","type":""})"},
      {[] { LiveopsShowBanner("spring", 5, 3, true, "standard"); }, "liveops_show_banner",
       R"({"id":"spring","uid":5,"module_ver":"3.0.5","segment_id":3,"state":"ready","type":"standard"})"},
      {[] { LiveopsShowLoading("", -1); }, "liveops_show_loading",
       R"({"id":"","uid":-1,"module_ver":"3.0.5"})"},
  };
  for (const Case& c : cases) {
    c.send();
    const std::vector<AnalyticsEvent> sent = Native().Events(c.name);
    ASSERT_EQ(sent.size(), 1U) << c.parameters;
    EXPECT_EQ(sent[0].Parameters, c.parameters);
    // Two cases send the same event name, so without this the second would find two events and
    // fail the count.
    Native().Forget();
  }
}

}  // namespace
}  // namespace plumbay
