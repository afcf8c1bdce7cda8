#include "modules/dailychallenge/awards/daily_challenge_awards_manager.h"

#include <algorithm>

#include "modules/awards/awards_manager.h"
#include "modules/dailychallenge/data/daily_challenge_data_controller.h"
#include "modules/dailychallenge/data/daily_challenge_utils.h"
#include "modules/dailychallenge/resources/daily_challenge_resource_manager.h"
#include "modules/dailychallenge/time/daily_challenge_time_manager.h"

namespace plumbay {

namespace {

using awards::AwardType;
using awards::ChallengeAwardValueModel;
using awards::ClaimAwardModel;

ChallengeAwardValueModel ValueOf(uint32_t awardId, const DailyChallengeMonthData& month, DateTime monthDate) {
  const int length = DateTime::DaysInMonth(monthDate.Year(), monthDate.Month());
  const int completed =
      month.IsCompletedMonth ? length : DailyChallengeDataController::CompletedDaysOf(month);
  return {awardId, completed, length};
}

}  // namespace

DailyChallengeAwardsManager::DailyChallengeAwardsManager(
    std::shared_ptr<awards::AwardsManager> awards,
    std::shared_ptr<DailyChallengeDataController> dataController,
    std::shared_ptr<DailyChallengeResourceManager> resourceManager)
    : _awards(std::move(awards)),
      _dataController(std::move(dataController)),
      _resourceManager(std::move(resourceManager)) {}

void DailyChallengeAwardsManager::Initialize() {
  if (!_awards) return;
  _dataController->MigrationCompleted.Add(this, &DailyChallengeAwardsManager::PushAllMonths);
  _resourceManager->OnContentUpdated.Add(this, &DailyChallengeAwardsManager::PushAllMonths);
  _dataController->ProgressChanged.Add(this, &DailyChallengeAwardsManager::PushMonth);
}

void DailyChallengeAwardsManager::PushAllMonths() {
  if (!_awards) return;
  const auto& catalogue = _resourceManager->Data().Content;
  if (catalogue.empty()) return;
  const DateTime today = DailyChallengeTimeManager::Today();
  std::vector<ClaimAwardModel> claims;
  std::vector<ChallengeAwardValueModel> values;
  for (const DailyChallengeContent& entry : catalogue) {
    const std::optional<DateTime> month = DailyChallengeUtils::FromDateStringBackend(entry.date);
    if (!month) continue;
    if (month->Year() == today.Year() && month->Month() > today.Month()) continue;
    const std::shared_ptr<DailyChallengeMonthData> stored = _dataController->Data().FindMonth(entry.date);
    if (!stored) continue;
    // Award id 0 is claimed too, as the awards module has always received it.
    claims.emplace_back(entry.award_id, AwardType::Challenge, stored->IsCompletedMonth);
    const std::optional<DailyChallengeContent> current = _resourceManager->GetContentByDate(entry.date);
    if (current && current->award_id != 0) values.push_back(ValueOf(current->award_id, *stored, *month));
  }
  _awards->ClaimAwards(claims, true);
  _awards->SetChallengeAwardsValues(values);
}

void DailyChallengeAwardsManager::PushMonth(const std::shared_ptr<DailyChallengeMonthData>& month,
                                            DateTime date) {
  if (!_awards || !month) return;
  const std::optional<DailyChallengeContent> entry = _resourceManager->GetContentByDate(date);
  if (!entry || entry->award_id == 0) return;
  const DateTime monthDate(date.Year(), date.Month(), 1);
  _awards->ClaimAward(ClaimAwardModel(entry->award_id, AwardType::Challenge, month->IsCompletedMonth));
  _awards->SetChallengeAwardValues(ValueOf(entry->award_id, *month, monthDate));
}

}  // namespace plumbay
