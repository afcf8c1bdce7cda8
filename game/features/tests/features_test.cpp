/*
 * Tests two building blocks for features: the wrapper base, which swaps a placeholder facade for
 * the real one during Init, and the notifications scheduler, whose stored ids let a second object
 * withdraw what the first one sent. The wrapper's order of steps is read from the log, the
 * scheduler's results from the store and the system's list.
 */
#include "engine/platform/notifications.h"
#include "game/features/feature_wrapper_base.h"
#include "game/features/simple_notifications_scheduler.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/core/json/json_provider.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;

struct QuizController {};

// Its facade is a text, and each step logs the one that the game would get at that moment.
class QuizWrapper : public FeatureWrapperBase<QuizController, Tracked, std::string, int> {
 public:
  explicit QuizWrapper(Ref<Tracked> config)
      : FeatureWrapperBase(std::move(config), std::make_shared<std::string>("dummy")) {}

 private:
  std::shared_ptr<QuizController> CreateController(const int&) override {
    return std::make_shared<QuizController>();
  }
  // By this step the controller must exist while Facade still gives the placeholder; the real
  // facade comes between this step and OnInitFinish.
  void OnInitStart(const int&) override { Log::Info(Controller ? "start " + *Facade() : "no controller"); }
  std::shared_ptr<std::string> CreateFacade(const int&) override {
    return std::make_shared<std::string>("real");
  }
  void OnInitFinish(const int&) override { Log::Info("finish " + *Facade()); }
};

using FeaturesTest = EngineTest;

TEST_F(FeaturesTest, AWrapperGetsItsRealFacadeOnceAndOnlyWithAConfiguration) {
  Tracked config;
  QuizWrapper configured(&config), bare(nullptr);
  // One wrapper is initialized twice and one has no configuration, yet a single pair of lines is
  // logged: the repeat and the bare wrapper run no steps.
  for (QuizWrapper* wrapper : {&configured, &configured, &bare}) wrapper->Init(0);
  EXPECT_THAT(TakeLog(), ElementsAre("start dummy", "finish real"));
  EXPECT_EQ(*bare.Facade(), "dummy");
  EXPECT_EQ(QuizWrapper::LogTag(), "QuizController");
}

TEST_F(FeaturesTest, ALaterSchedulerWithdrawsWhatAnEarlierOneSentSuccessfully) {
  constexpr const char* Key = "notifications_dc_notifications";
  const auto store = std::make_shared<PreferencesDataProvider>(std::make_shared<LibraryJsonProvider>());
  SimpleNotificationsScheduler scheduler("dc_notifications", "Daily", store);
  // These sends use up ids 1 to 10 and leave nothing scheduled, so the scheduler's first id is 11,
  // unlike the feature's own 1.
  for (int other = 0; other < 10; ++other)
    Notifications::CancelScheduled(Notifications::Send({}, "dc_notifications"));

  scheduler.SendNotification({.Id = 1});
  // With importance None the second send is refused and stores nothing, so the third one gets 12.
  Notifications::RegisterChannel({.Id = "dc_notifications", .Importance = NotificationImportance::None});
  scheduler.SendNotification({.Id = 2});
  Notifications::RegisterChannel({.Id = "dc_notifications"});
  scheduler.SendNotification({.Id = 3});
  EXPECT_THAT(store->GetValue<ScheduledNotificationsData>(Key).ids, ElementsAre("11", "12"));

  SimpleNotificationsScheduler("dc_notifications", "Daily", store).CancelNotifications();
  EXPECT_TRUE(Notifications::Scheduled().empty());
  EXPECT_FALSE(store->HasKey(Key));
}

}  // namespace
}  // namespace plumbay
