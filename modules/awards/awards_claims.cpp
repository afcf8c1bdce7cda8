// The claims, progress, lists and counts of AwardsManager.
#include <algorithm>

#include "engine/base/format.h"
#include "modules/awards/awards_analytics.h"
#include "modules/awards/awards_constants.h"
#include "modules/awards/awards_data_manager.h"
#include "modules/awards/awards_manager.h"
#include "modules/awards/awards_meta_manager.h"
#include "modules/awards/stored_containers.h"

namespace plumbay::awards {
namespace {

// A list that was never created is treated like one without the id: both give null.
template <class Award>
std::shared_ptr<Award> FindIn(const std::optional<std::vector<std::shared_ptr<Award>>>& list, uint32_t id) {
  if (!list) return nullptr;
  const auto found = std::ranges::find(*list, id, &AbstractAwardModel::AwardId);
  return found == list->end() ? nullptr : *found;
}

template <class Award>
std::shared_ptr<Award> NewAward(uint32_t id, AwardType type, AwardState state, bool isSyncRequired,
                                uint64_t receivedTime, bool isWatched) {
  auto award = std::make_shared<Award>();
  award->SetAwardId(id);
  award->SetType(type);
  award->SetReceivedTimestamp(receivedTime);
  award->SetState(state);
  award->SetIsSyncRequired(isSyncRequired);
  award->SetIsWatched(isWatched);
  return award;
}

// Copies the pointers, not the awards, so a change made through the widened list reaches the
// stored awards.
template <class Award>
std::vector<std::shared_ptr<AbstractAwardModel>> Widen(const std::vector<std::shared_ptr<Award>>& awards) {
  return {awards.begin(), awards.end()};
}

}  // namespace

// Adds an award unless its own list already has the id. Null means a duplicate or a type other
// than these two, and nothing was changed. The lists are searched separately, so an event and a
// challenge may share an id. It neither saves nor notifies; that is left to the callers.
std::shared_ptr<AbstractAwardModel> AwardsManager::ClaimAwardInternal(uint32_t id, AwardType type,
                                                                      bool isSyncRequired,
                                                                      uint64_t receivedTime, bool isWatched) {
  AwardsDataModel& data = *_dataManager->Data;
  if (type == AwardType::Event) {
    if (FindIn(data.EventModels, id)) return nullptr;
    auto award =
        NewAward<AwardEventModel>(id, type, AwardState::Accepted, isSyncRequired, receivedTime, isWatched);
    // The list is optional in the stored data and comes into being with its first award.
    if (!data.EventModels) data.EventModels.emplace();
    data.EventModels->push_back(award);
    return award;
  }
  if (type == AwardType::Challenge) {
    if (FindIn(data.ChallengeModels, id)) return nullptr;
    // A challenge starts as Locked, unlike an event, which is Accepted at once. It becomes
    // Accepted when SetChallengeAwardValuesInternal sees its current value meet the required one.
    auto award =
        NewAward<AwardChallengeModel>(id, type, AwardState::Locked, isSyncRequired, receivedTime, isWatched);
    if (!data.ChallengeModels) data.ChallengeModels.emplace();
    data.ChallengeModels->push_back(award);
    return award;
  }
  return nullptr;
}

std::shared_ptr<AwardChallengeModel> AwardsManager::FindChallenge(uint32_t id) const {
  return FindIn(_dataManager->Data->ChallengeModels, id);
}

void AwardsManager::ClaimAward(const ClaimAwardModel& model) {
  // Always unwatched, whatever the model says.
  const auto award =
      ClaimAwardInternal(model.AwardId(), model.Type(), model.IsSyncRequired(), model.ReceivedTime(), false);
  if (!award) return;
  // This saves only if the unwatched total has changed. A new Locked challenge leaves the total
  // alone, so the save further down is still needed.
  CheckUnwatched(false);
  OnAwardsCountChanged();
  _dataManager->Save();
  _userAwardsManager->OnUserClaimedAward(award, OnSuccessPost());
}

// Returns true if at least one award was new. Duplicates are passed over, and unlike ClaimAward it
// keeps the watched mark given by each model. All new awards go to the server in one list.
bool AwardsManager::ClaimAwards(const std::vector<ClaimAwardModel>& models, bool saveAwardsData) {
  std::vector<std::shared_ptr<AbstractAwardModel>> added;
  for (const ClaimAwardModel& model : models) {
    if (auto award = ClaimAwardInternal(model.AwardId(), model.Type(), model.IsSyncRequired(),
                                        model.ReceivedTime(), model.IsWatched())) {
      added.push_back(std::move(award));
    }
  }
  if (added.empty()) return false;
  _userAwardsManager->OnUserClaimedAwards(added, OnSuccessPost());
  // With the flag off, the count event and this save are skipped. CheckUnwatched still saves on
  // its own account when the unwatched total has changed.
  if (saveAwardsData) {
    OnAwardsCountChanged();
    _dataManager->Save();
  }
  CheckUnwatched(false);
  return true;
}

// Returns true only if the award was changed, which tells the caller whether to save. With 12 of
// 30 the values are merely stored; with 30 of 30 an award not yet obtained becomes Accepted and is
// marked for sync. A null award, for an id not claimed, gives false.
bool AwardsManager::SetChallengeAwardValuesInternal(const std::shared_ptr<AwardChallengeModel>& award,
                                                    int current, int required, bool forceWatched) {
  if (!award) return false;
  // An obtained, complete award never changes again.
  if (award->State() == AwardState::Accepted && award->RequiredValue == award->CurrentValue) return false;
  if (current == required && award->State() != AwardState::Accepted) {
    // Read before the values are overwritten below. An award already stored as 30 of 30 but not
    // yet Accepted is marked watched, so it does not show up as new.
    const bool wasComplete = award->RequiredValue == award->CurrentValue;
    award->SetState(AwardState::Accepted);
    award->SetReceivedTimestamp(NowSeconds());
    award->SetIsSyncRequired(true);
    award->SetIsWatched(forceWatched || wasComplete);
    award->RequiredValue = current;
    award->CurrentValue = current;
  } else {
    // The same values again change nothing to tell or store.
    if (award->RequiredValue == required && award->CurrentValue == current) return false;
    award->RequiredValue = required;
    award->CurrentValue = current;
  }
  return true;
}

void AwardsManager::SetChallengeAwardValues(const ChallengeAwardValueModel& model) {
  const auto award = FindChallenge(model.AwardId);
  if (SetChallengeAwardValuesInternal(award, model.CurrentValue, model.RequiredValue, false)) {
    OnAwardsCountChanged();
    _dataManager->Save();
  }
  // Asked even when the values did not change. An award whose earlier post failed still has its
  // sync mark, and the next report of its values sends it again.
  if (award && award->IsSyncRequired()) _userAwardsManager->OnUserClaimedAward(award, OnSuccessPost());
}

void AwardsManager::SetChallengeAwardsValues(const std::vector<ChallengeAwardValueModel>& models) {
  bool stored = false;
  std::vector<std::shared_ptr<AbstractAwardModel>> syncRequired;
  for (const ChallengeAwardValueModel& model : models) {
    const auto award = FindChallenge(model.AwardId);
    // The compound assignment calls the function for every model. A short-circuiting "or" would
    // stop updating awards after the first change.
    stored |= SetChallengeAwardValuesInternal(award, model.CurrentValue, model.RequiredValue, false);
    if (award && award->IsSyncRequired()) syncRequired.push_back(award);
  }
  if (stored) {
    OnAwardsCountChanged();
    _dataManager->Save();
  }
  // One save and one post serve the whole batch, and awards still waiting for a sync are included
  // even if nothing was stored.
  if (!syncRequired.empty()) _userAwardsManager->OnUserClaimedAwards(syncRequired, OnSuccessPost());
}

ActiveOptions AwardsManager::GetOptions() const { return _dataManager->Data->Options(); }

void AwardsManager::SetOptions(ActiveOptions options) {
  // Setting the same options again does not write the data.
  if (options == _dataManager->Data->Options()) return;
  _dataManager->Data->SetOptions(options);
  _dataManager->Save();
}

bool AwardsManager::IsKnown(uint32_t awardId) const {
  return _metaManager->ProvideResponseAwardModel(awardId) != nullptr;
}

// Keeps one award per set, the one with the greatest weight, and every award whose set id is 0.
// Awards without a meta are dropped. Given A (set 5, weight 1), B (set 0), C (set 5, weight 3) and
// D (set 7, weight 2), the result is C, D, B: sets first, in order of meeting, then the rest.
template <class Award>
std::vector<std::shared_ptr<Award>> AwardsManager::HighestWeightFilter(
    const std::vector<std::shared_ptr<Award>>& awards) const {
  struct Choice {
    uint32_t SetId;
    std::shared_ptr<Award> Chosen;
    int16_t Weight;
  };
  std::vector<Choice> sets;  // In the order each set was first met.
  std::vector<std::shared_ptr<Award>> plain;
  for (const auto& award : awards) {
    const auto meta = _metaManager->ProvideMeta(award->AwardId());
    if (!meta) continue;
    if (meta->SetId() == 0) {
      plain.push_back(award);
      continue;
    }
    const auto set = std::ranges::find(sets, meta->SetId(), &Choice::SetId);
    // The comparison is strict, so of two equal weights the one met first stays.
    if (set == sets.end()) {
      sets.push_back({meta->SetId(), award, meta->Weight()});
    } else if (set->Weight < meta->Weight()) {
      set->Chosen = award;
      set->Weight = meta->Weight();
    }
  }
  std::vector<std::shared_ptr<Award>> chosen;
  for (const Choice& choice : sets) chosen.push_back(choice.Chosen);
  chosen.insert(chosen.end(), plain.begin(), plain.end());
  return chosen;
}

// The template's body is in this source file, so other sources can link only to the instantiations
// named here. A further award type needs a line of its own.
template std::vector<std::shared_ptr<AwardChallengeModel>> AwardsManager::HighestWeightFilter(
    const std::vector<std::shared_ptr<AwardChallengeModel>>&) const;
template std::vector<std::shared_ptr<AwardEventModel>> AwardsManager::HighestWeightFilter(
    const std::vector<std::shared_ptr<AwardEventModel>>&) const;

std::vector<std::shared_ptr<AwardChallengeModel>> AwardsManager::GetChallengesAwards() const {
  return HighestWeightFilter(_dataManager->Data->ChallengeModels.value_or(ChallengeAwards{}));
}

std::vector<std::shared_ptr<AwardEventModel>> AwardsManager::GetEventsAwards() const {
  return HighestWeightFilter(_dataManager->Data->EventModels.value_or(EventAwards{}));
}

// An empty list means a tab without awards; std::nullopt means a tab that has no list at all.
std::optional<std::vector<std::shared_ptr<AbstractAwardModel>>> AwardsManager::GetAwards(
    AwardsTabType tab) const {
  if (tab == AwardsTabType::Challenges) return Widen(GetChallengesAwards());
  if (tab == AwardsTabType::Events) return Widen(GetEventsAwards());
  return std::nullopt;
}

// Locked counts here as well, so a challenge that was claimed but not completed is enough. The
// award must also be known to the meta manager. The search covers the stored list, before any
// choice by weight.
bool AwardsManager::HasCollectedDailyChallengesAwards() const {
  return std::ranges::any_of(
      _dataManager->Data->ChallengeModels.value_or(ChallengeAwards{}), [this](const auto& award) {
        return (award->State() == AwardState::Accepted || award->State() == AwardState::Locked) &&
               IsKnown(award->AwardId());
      });
}

bool AwardsManager::HasCollectedEventAwards() const {
  return std::ranges::any_of(_dataManager->Data->EventModels.value_or(EventAwards{}),
                             [this](const auto& award) {
                               return award->State() == AwardState::Accepted && IsKnown(award->AwardId());
                             });
}

std::vector<std::pair<int, std::vector<std::shared_ptr<AwardEventModel>>>>
AwardsManager::GetCollectedEventAwardsByYears() const {
  // The reversed order of the map puts the latest year first. Awards of 2023 and 2024 come out as
  // the 2024 group and then the 2023 group, each with its newest award in front. Only awards left
  // by the weight filter take part.
  std::map<int, std::vector<std::shared_ptr<AwardEventModel>>, std::greater<>> years;
  for (const auto& award : GetEventsAwards()) {
    if (award->State() == AwardState::Accepted) {
      years[ToDateTimeFromUnix(award->ReceivedTimestamp()).Year()].push_back(award);
    }
  }
  std::vector<std::pair<int, std::vector<std::shared_ptr<AwardEventModel>>>> groups;
  for (auto& [year, awards] : years) {
    // Stable, so awards received in the same second keep the order of the filtered list.
    std::ranges::stable_sort(awards, std::greater<>(), &AbstractAwardModel::ReceivedTimestamp);
    groups.emplace_back(year, std::move(awards));
  }
  return groups;
}

// Gives -1 for an award without a meta, for a missing key and for text that is not a number, so
// callers cannot tell these cases apart.
int AwardsManager::UiParam(uint32_t awardId, std::string_view key) const {
  const auto meta = _metaManager->ProvideMeta(awardId);
  if (!meta) return -1;
  const auto& params = meta->UiParams();
  const auto found = params.find(std::string(key));
  if (found == params.end()) return -1;
  return ParseNumber<int>(found->second).value_or(-1);
}

int AwardsManager::GetMonthParam(uint32_t awardId) const { return UiParam(awardId, DcMonth); }
int AwardsManager::GetYearParam(uint32_t awardId) const { return UiParam(awardId, DcYear); }

int AwardsManager::GetAwardsCountByType(std::string_view type) const {
  if (!_dataManager || !_dataManager->Data) return 0;
  int count = 0;
  // Generic because the two lists hold different award types; the long expression names an empty
  // list of the right one for when the list is absent. The weight filter is not applied, so every
  // Accepted award of a set counts.
  const auto countIn = [&](const auto& list) {
    for (const auto& award : list.value_or(typename std::remove_cvref_t<decltype(list)>::value_type{})) {
      const auto meta = _metaManager->ProvideMeta(award->AwardId());
      if (award->State() == AwardState::Accepted && meta && meta->Type() == type) ++count;
    }
  };
  countIn(_dataManager->Data->ChallengeModels);
  countIn(_dataManager->Data->EventModels);
  return count;
}

// The order is fixed, Challenges before Events, whichever options are on.
std::vector<AwardsTabType> AwardsManager::GetAllTabs() const {
  std::vector<AwardsTabType> tabs;
  if (HasFlag(GetOptions(), ActiveOptions::Challenges)) tabs.push_back(AwardsTabType::Challenges);
  if (HasFlag(GetOptions(), ActiveOptions::Events)) tabs.push_back(AwardsTabType::Events);
  return tabs;
}

std::vector<std::pair<AwardsTabType, int>> AwardsManager::GetAllTabsWithCount() const {
  std::vector<std::pair<AwardsTabType, int>> tabs;
  for (AwardsTabType tab : GetAllTabs()) tabs.emplace_back(tab, GetUnwatchedCountByTab(tab));
  return tabs;
}

// Counts what GetAwards gives, so an award outweighed within its set adds nothing. With badges
// switched off the answer is zero and the awards keep their marks.
int AwardsManager::GetUnwatchedCountByTab(AwardsTabType tab) const {
  if (!_settings.ShowNewAwardsBadges) return 0;
  const auto awards = GetAwards(tab);
  if (!awards) return 0;
  return static_cast<int>(std::ranges::count_if(*awards, [](const auto& award) {
    return award->State() == AwardState::Accepted && !award->IsWatched();
  }));
}

int AwardsManager::GetTotalUnwatched() const {
  if (!_settings.ShowNewAwardsBadges) return 0;
  // Both tabs are added up without asking GetOptions which of them are on.
  return GetUnwatchedCountByTab(AwardsTabType::Challenges) + GetUnwatchedCountByTab(AwardsTabType::Events);
}

void AwardsManager::SetTabWatched(AwardsTabType tab) {
  bool changed = false;
  // The list is a filtered copy, but its pointers lead to the stored awards, so the marks set here
  // are what the save below writes. Awards hidden by the weight filter keep theirs.
  for (const auto& award : GetAwards(tab).value_or(std::vector<std::shared_ptr<AbstractAwardModel>>{})) {
    if (award->State() == AwardState::Accepted && !award->IsWatched()) {
      award->SetIsWatched(true);
      changed = true;
    }
  }
  if (!changed) return;
  _dataManager->Save();
  CheckUnwatched(false);
}

// Compares a fresh total with the stored one, and stops there if they agree. With disableNotify
// the new total is taken over in memory only, with neither a save nor an event.
void AwardsManager::CheckUnwatched(bool disableNotify) {
  const int total = GetTotalUnwatched();
  if (total == _dataManager->Data->TotalUnwatched) return;
  _dataManager->Data->TotalUnwatched = total;
  if (disableNotify) return;
  _dataManager->Save();
  UnwatchedCountChanged();
}

std::optional<Bytes> AwardsManager::GetSyncData() const {
  if (!_dataManager || !_dataManager->Data) return std::nullopt;
  AwardsSyncData sync;
  // Both dictionaries are created up front, so a user without awards yields empty ones rather than
  // absent ones.
  sync.ChallengeAwardsDict.emplace();
  sync.EventAwardsDict.emplace();
  for (const auto& award : _dataManager->Data->ChallengeModels.value_or(ChallengeAwards{})) {
    // The test against zero keeps out challenges with no values yet, since 0 of 0 would otherwise
    // pass as complete. 30 of 30 is included, 12 of 30 is not.
    if (award->RequiredValue > 0 && award->RequiredValue == award->CurrentValue) {
      sync.ChallengeAwardsDict->Set(award->AwardId(), award->ReceivedTimestamp());
    }
  }
  for (const auto& award : _dataManager->Data->EventModels.value_or(EventAwards{})) {
    if (award->State() == AwardState::Accepted)
      sync.EventAwardsDict->Set(award->AwardId(), award->ReceivedTimestamp());
  }
  try {
    return AwardsDataModelsSerializer::Serialize(sync);
  } catch (const std::exception& failure) {
    Analytics::SendGameHandledException("GetSyncData", GameHandledException::serialize_error, std::nullopt,
                                        failure.what());
    return std::nullopt;
  }
}

// Merges awards from sync data into the stored ones and never removes any. It refuses before the
// data has been actualized, and for empty input. True means the data was read, even if it brought
// nothing new.
bool AwardsManager::SetSyncData(ByteSpan bytes) {
  if (!_dataManager || !_dataActualized || bytes.empty()) return false;
  try {
    std::shared_ptr<AwardsSyncData> sync;
    // Thrown to reach the handler below, so unreadable data and any other exception are reported
    // and answered in the same way.
    if (!AwardsDataModelsSerializer::TryDeserialize(bytes, sync))
      throw std::invalid_argument("unreadable sync data");
    std::vector<ClaimAwardModel> claims;
    for (const auto& [id, time] : sync->ChallengeAwardsDict.value_or(AwardsSyncData::Times{})) {
      claims.emplace_back(id, AwardType::Challenge, true, time, true);
    }
    for (const auto& [id, time] : sync->EventAwardsDict.value_or(AwardsSyncData::Times{})) {
      claims.emplace_back(id, AwardType::Event, true, time, true);
    }
    std::vector<std::shared_ptr<AbstractAwardModel>> toPost;
    for (const ClaimAwardModel& claim : claims) {
      // Marked as watched, so awards brought in by a sync raise no badge, and as needing a sync,
      // so the server hears of them.
      auto added = ClaimAwardInternal(claim.AwardId(), claim.Type(), true, claim.ReceivedTime(), true);
      if (added) toPost.push_back(added);
      if (claim.Type() != AwardType::Challenge) continue;
      const auto award = FindChallenge(claim.AwardId());
      // The sync data has no progress, so 1 of 1 stands for completion. A new challenge goes from
      // Locked to Accepted, and one stored at 12 of 30 becomes 1 of 1 and Accepted. One already
      // Accepted and complete is left as it is.
      SetChallengeAwardValuesInternal(award, 1, 1, true);
      // Covers challenges that were stored before and still need a post. The test on added keeps a
      // new one, already in the list, from being sent twice.
      if (award && !added && award->State() == AwardState::Accepted && award->IsSyncRequired())
        toPost.push_back(award);
    }
    if (toPost.empty()) return true;
    _userAwardsManager->OnUserClaimedAwards(toPost, OnSuccessPost());
    OnAwardsCountChanged();
    _dataManager->Save();
    return true;
  } catch (const std::exception& failure) {
    Analytics::SendGameHandledException("SetSyncData", GameHandledException::parse_error, std::nullopt,
                                        failure.what());
    return false;
  }
}

}  // namespace plumbay::awards
