#include "modules/dailychallenge/awards/daily_challenge_cups_provider.h"

#include "engine/render/sprite.h"
#include "modules/awards/awards_manager.h"
#include "modules/dailychallenge/analytics/daily_challenge_analytics.h"
#include "modules/dailychallenge/data/daily_challenge_utils.h"
#include "modules/dailychallenge/resources/daily_challenge_resource_manager.h"
#include "modules/dailychallenge/time/daily_challenge_time_manager.h"

namespace plumbay {

using awards::AwardResourceType;

DailyChallengeCupsProvider::DailyChallengeCupsProvider(
    std::shared_ptr<DailyChallengeResourceManager> resourceManager,
    std::shared_ptr<awards::AwardsManager> awardsManager)
    : _resourceManager(std::move(resourceManager)), _awards(std::move(awardsManager)) {
  if (!_awards) return;
  _awards->OnCatalogUpdated.Add(this, [this](bool success) { CatalogUpdated(success); });
  TryCacheCupsForCurrentMonth();
}

DailyChallengeCupsProvider::~DailyChallengeCupsProvider() {
  if (_awards) _awards->OnCatalogUpdated.RemoveAll(this);
  Unsubscribe();
}

void DailyChallengeCupsProvider::Unsubscribe() {
  if (_subscribedToAwards) {
    _awards->OnInitialized.Remove(this, &DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth);
    _awards->OnDataActualized.Remove(this, &DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth);
  }
  if (_subscribedToContent) {
    _resourceManager->OnContentUpdated.Remove(this, &DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth);
  }
  _subscribedToAwards = _subscribedToContent = false;
}

// At most one subscription to each of the three events at a time, whichever of them calls.
void DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth() {
  Unsubscribe();
  if (!_awards->IsInitialized() || !_awards->DataActualized()) {
    _awards->OnInitialized.Add(this, &DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth);
    _awards->OnDataActualized.Add(this, &DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth);
    _subscribedToAwards = true;
    return;
  }
  const std::string today = DailyChallengeUtils::ToDateStringBackend(DailyChallengeTimeManager::Today());
  for (const DailyChallengeContent& entry : _resourceManager->Data().Content) {
    if (entry.date != today) continue;
    _awards->CacheSprite(entry.award_id, AwardResourceType::Thumbnail);
    _awards->CacheSprite(entry.award_id, AwardResourceType::Fullscreen);
    return;
  }
  // No catalogue yet, or one without this month: the next one may have it.
  _resourceManager->OnContentUpdated.Add(this, &DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth);
  _subscribedToContent = true;
}

void DailyChallengeCupsProvider::UpdateAwardsCatalog() {
  if (_awards) _awards->UpdateAwardsCatalog();
}

void DailyChallengeCupsProvider::LoadCupSprite(DateTime date,
                                               std::function<void(Ref<Sprite>, DateTime)> onSuccess,
                                               std::function<void(bool)> onFailed,
                                               AwardResourceType resourceType) {
  const std::optional<DailyChallengeContent> entry = _resourceManager->GetContentByDate(date);
  if (!entry) {
    DailyChallengeAnalytics::DailyChallengeError(DailyChallengeAnalytics::ErrorCode::NoExpectedData,
                                                 std::to_string(date.Month()),
                                                 DailyChallengeAnalytics::ErrorType::cup);
    if (onFailed) onFailed(false);
    return;
  }
  if (entry->award_id == 0 || !_awards) {
    if (onFailed) onFailed(false);
    return;
  }
  _awards->ProvideSprite(
      entry->award_id, resourceType,
      [onSuccess, onFailed, date](Ref<Sprite> sprite) {
        if (!sprite) {
          if (onFailed) onFailed(true);
        } else if (onSuccess) {
          onSuccess(std::move(sprite), date);
        }
      },
      [onFailed] {
        if (onFailed) onFailed(true);
      });
}

void DailyChallengeCupsProvider::UnloadSprite(const Ref<Sprite>& sprite) {
  if (_awards) _awards->ReleaseSprite(sprite);
}

void DailyChallengeCupsProvider::CacheHResCupForMonth(const std::string& monthKey) {
  if (!_awards || !_awards->IsInitialized()) return;
  for (const DailyChallengeContent& entry : _resourceManager->Data().Content) {
    if (entry.date != monthKey) continue;
    _awards->CacheSprite(entry.award_id, AwardResourceType::Fullscreen);
    return;
  }
}

}  // namespace plumbay
