// The month cups' pictures, which the awards module holds: it prefetches the current month's cups once the
// awards module has started and the catalogue names this month, loads a month's cup for the calendar and the
// cup screen, and passes on the end of each awards catalogue update. Without an awards manager (a
// configuration without the awards module) nothing is prefetched and every load fails.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "modules/awards/award_records.h"

namespace plumbay::awards {
class AwardsManager;
}  // namespace plumbay::awards

namespace plumbay {

class DailyChallengeResourceManager;
class Sprite;

class DailyChallengeCupsProvider : public virtual Tracked {
 public:
  // Starts the current month's prefetch at once.
  DailyChallengeCupsProvider(std::shared_ptr<DailyChallengeResourceManager> resourceManager,
                             std::shared_ptr<awards::AwardsManager> awardsManager);
  ~DailyChallengeCupsProvider() override;

  void UpdateAwardsCatalog();
  // `onFailed(isAssetIdNotEmpty)`: true when the month has a cup whose picture did not come, so that a
  // caller may retry after the next catalogue update; false when there is no cup to ask for.
  void LoadCupSprite(DateTime date, std::function<void(Ref<Sprite>, DateTime)> onSuccess,
                     std::function<void(bool)> onFailed,
                     awards::AwardResourceType resourceType = awards::AwardResourceType::Thumbnail);
  void UnloadSprite(const Ref<Sprite>& sprite);
  // The full-screen cup of that month, when the catalogue has it; the calendar asks as it moves there.
  void CacheHResCupForMonth(const std::string& monthKey);

  // The awards catalogue's update ended, with success or not.
  Event<bool> CatalogUpdated;

 private:
  void TryCacheCupsForCurrentMonth();
  void Unsubscribe();

  std::shared_ptr<DailyChallengeResourceManager> _resourceManager;
  std::shared_ptr<awards::AwardsManager> _awards;
  bool _subscribedToAwards = false;
  bool _subscribedToContent = false;
};

}  // namespace plumbay
