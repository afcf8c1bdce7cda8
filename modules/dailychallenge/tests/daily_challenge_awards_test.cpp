#include <gmock/gmock.h>

#include "modules/core/data/preferences_data_provider.h"
#include "modules/dailychallenge/awards/daily_challenge_awards_manager.h"
#include "modules/dailychallenge/data/daily_challenge_data_controller.h"
#include "modules/dailychallenge/resources/daily_challenge_cache_manager.h"
#include "modules/dailychallenge/resources/daily_challenge_resource_manager.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RecordingAwards : IDailyChallengeAwards {
  void ClaimAwards(const std::vector<DailyChallengeAwardClaim>& claims, bool save) override {
    Claims.push_back(claims);
    Saved = save;
  }
  void SetChallengeAwardsValues(const std::vector<DailyChallengeAwardValue>& values) override {
    Values.push_back(values);
  }
  void ClaimAward(const DailyChallengeAwardClaim& claim) override { Claimed.push_back(claim); }
  void SetChallengeAwardValues(const DailyChallengeAwardValue& value) override { Valued.push_back(value); }

  std::vector<std::vector<DailyChallengeAwardClaim>> Claims;
  std::vector<std::vector<DailyChallengeAwardValue>> Values;
  std::vector<DailyChallengeAwardClaim> Claimed;
  std::vector<DailyChallengeAwardValue> Valued;
  bool Saved = false;
};

class AwardsBridge : public NativeServicesTest {
 protected:
  AwardsBridge() {
    Clock::SetUtcOffset(TimeSpan(0, 0, 0));
    Clock::SetVirtual(DateTime(2024, 3, 31, 12, 0, 0, DateTimeKind::Utc));
    DailyChallengeResourceManager::ResourceManagerData catalogue;
    catalogue.Content = {{"1_2024", "p", "v", 11}, {"2_2024", "p", "v", 12}, {"3_2024", "p", "v", 13},
                         {"4_2024", "p", "v", 14}, {"5_2024", "p", "v", 15}, {"12_2023", "p", "v", 0}};
    store->SetValue(std::string(DailyChallengeResourceManager::DataKey), catalogue);
    progress = std::make_shared<DailyChallengeDataController>(DailyChallengeSettingsValues{}, store);
    cache = std::make_shared<DailyChallengeCacheManager>(store, DailyChallengeSettingsValues{}, progress);
    resources = std::make_shared<DailyChallengeResourceManager>(DailyChallengeResourceManager::Collaborators{
        .DataController = progress, .CacheManager = cache, .DataProvider = store});
  }

  void Bridge(std::shared_ptr<IDailyChallengeAwards> to) {
    bridge = std::make_unique<DailyChallengeAwardsManager>(std::move(to), progress, resources);
    bridge->Initialize();
  }

  std::shared_ptr<IDataProvider> store =
      std::make_shared<PreferencesDataProvider>(std::make_shared<LibraryJsonProvider>());
  std::shared_ptr<DailyChallengeDataController> progress;
  std::shared_ptr<DailyChallengeCacheManager> cache;
  std::shared_ptr<DailyChallengeResourceManager> resources;
  std::shared_ptr<RecordingAwards> awards = std::make_shared<RecordingAwards>();
  std::unique_ptr<DailyChallengeAwardsManager> bridge;
};

TEST_F(AwardsBridge, AllMonthsSendTheStoredMonthsUpToThisOne) {
  progress->GetProgressForMonth({2024, 2, 1});
  const auto march = progress->GetProgressForMonth({2024, 3, 1});
  for (int day = 1; day <= 12; ++day) march->SetDay(day, 1.0F);
  progress->GetProgressForMonth({2023, 12, 1});
  progress->GetProgressForMonth({2024, 5, 1});  // A future month of this year is never sent.
  Bridge(awards);
  bridge->PushAllMonths();
  ASSERT_EQ(awards->Claims.size(), 1U);
  EXPECT_THAT(awards->Claims[0],
              ElementsAre(DailyChallengeAwardClaim{12, false}, DailyChallengeAwardClaim{13, false},
                          DailyChallengeAwardClaim{0, false}));
  EXPECT_TRUE(awards->Saved);
  EXPECT_THAT(awards->Values.at(0),
              ElementsAre(DailyChallengeAwardValue{12, 0, 29}, DailyChallengeAwardValue{13, 12, 31}));
}

TEST_F(AwardsBridge, CompletingTheLastDayOfAMonthPostsItsCupComplete) {
  Bridge(awards);
  const auto march = progress->GetProgressForMonth({2024, 3, 1});
  for (int day = 1; day <= 30; ++day) march->SetDay(day, 1.0F);
  std::vector<std::string> heard;
  Tracked listener;
  progress->CompletedMonth.Add(&listener, [&](DateTime) { heard.emplace_back("CompletedMonth"); });
  progress->LevelComplete.Add(&listener, [&](DateTime, float) { heard.emplace_back("LevelComplete"); });
  progress->ProgressChanged.Add(&listener,
                                [&](const auto&, DateTime) { heard.emplace_back("ProgressChanged"); });
  progress->UpdateProgressForDay({2024, 3, 31}, 1.0F);
  EXPECT_THAT(heard, ElementsAre("CompletedMonth", "LevelComplete", "ProgressChanged"));
  EXPECT_THAT(awards->Claimed, ElementsAre(DailyChallengeAwardClaim{13, true}));
  EXPECT_THAT(awards->Valued, ElementsAre(DailyChallengeAwardValue{13, 31, 31}));
}

TEST_F(AwardsBridge, AMonthWithoutAnAwardIdOrWithoutAnAwardsModuleSendsNothing) {
  Bridge(awards);
  progress->GetProgressForMonth({2023, 12, 1});
  progress->UpdateProgressForDay({2023, 12, 5}, 1.0F);
  progress->GetProgressForMonth({2022, 12, 1});
  progress->UpdateProgressForDay({2022, 12, 5}, 1.0F);
  EXPECT_THAT(awards->Claimed, IsEmpty());

  // A configuration without the awards module: the bridge stays quiet rather than failing.
  Bridge(nullptr);
  progress->GetProgressForMonth({2024, 3, 1});
  progress->UpdateProgressForDay({2024, 3, 5}, 0.5F);
  bridge->PushAllMonths();
  bridge->PushMonth(progress->GetProgressForMonth({2024, 3, 1}), {2024, 3, 5});
  EXPECT_THAT(awards->Claimed, IsEmpty());
  EXPECT_THAT(awards->Claims, IsEmpty());
}

}  // namespace
}  // namespace plumbay
