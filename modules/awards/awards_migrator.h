// Brings the awards of older module versions up to date at start-up. Step 1.6.0 names each legacy challenge
// award by its month; step 2.0.0 asks the awards server for the numeric ids of the legacy awards and turns
// them into stored awards. The second may finish at once or with the server's answer.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "modules/awards/award_records.h"

namespace plumbay {
class IJsonProvider;
}

namespace plumbay::awards {

class AwardsBackendController;
class AwardsDataManager;
class AwardsManager;
struct AwardsManagerSettings;

class AwardsMigrator : public virtual Tracked {
 public:
  // Legacy identifier to legacy award, in the order of the record: challenges, then events. A repeated
  // identifier keeps its first place and takes the later award.
  using LegacyIds = OrderedMap<std::string, LegacyAward*>;

  AwardsMigrator(std::shared_ptr<AwardsDataManager> dataManager,
                 std::shared_ptr<AwardsBackendController> backend, Ref<AwardsManager> manager,
                 std::shared_ptr<IJsonProvider> jsonProvider);

  // "0.0" when no version is stored.
  std::string GetDataVersion() const;
  // True when the legacy record must be saved.
  bool ActualizeFor160(const AwardsManagerSettings& settings);
  void ActualizeFor200();
  void MigrateChallengesTo_1_6_0();
  static std::string GetChallengeId(int month, int year);
  LegacyIds GetLegacyAwardsIdsAsList();
  bool ChallengeAwardProgressChangedForCustomChallengeAwards(int year, int month, int progress);
  // Older event awards kept elsewhere: by identifier and received time, or as records.
  void MigrateSyncEventAwardsData(const std::vector<std::pair<std::string, int64_t>>& receivedTimes);
  void MigrateSyncEventAwardsData(std::vector<AwardEvent> events);

  bool MigrationCompleted = false;
  Event<bool> OnMigrationCompleted;  // With whether any award was migrated.

 private:
  void OnMigrated(const LegacyIds& legacy, bool wasAtLeast200,
                  const std::vector<std::shared_ptr<struct AwardsMigrationResponseAwardModel>>& awards);
  void AfterSyncAppend();
  bool ClearApiMigration(bool& cleared);

  std::shared_ptr<AwardsDataManager> _dataManager;
  std::shared_ptr<AwardsBackendController> _backend;
  Ref<AwardsManager> _manager;
  std::shared_ptr<IJsonProvider> _jsonProvider;
};

}  // namespace plumbay::awards
