/*
 * Moves one event from waiting to started to finished and reports the steps. Becoming current,
 * reached conditions and validated packs or levels come in no fixed order, so each of them leads
 * to TryStartAndShowEvent, which looks at the whole situation again and opens what it can. The end
 * comes through UpdateState. The stored record is the shared state: it is changed first, then
 * OnProgressChanged stores it and tells the listener.
 */
#include "modules/liveops/event/live_ops_event.h"

#include <stdexcept>

#include "modules/liveops/analytics/live_ops_analytics.h"
#include "modules/liveops/event/stage_based_event.h"
#include "modules/liveops/integration/live_ops_constants.h"
#include "modules/liveops/utils/live_ops_time.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay {

namespace {
using enum LiveOpsEventState;
// The error of a levels pack that the game refused without saying why.
constexpr std::string_view RefusedWithoutReason = "The game refused the levels pack";
}  // namespace

// Build runs as a second step because weak_from_this yields an empty reference until a shared_ptr
// owns the object; called from the constructor, it would leave the callbacks without an event.
std::shared_ptr<LiveOpsEvent> LiveOpsEvent::Create(
    std::shared_ptr<LiveOpsEventConfig> config, std::shared_ptr<LiveOpsEventProgress> progress,
    ConditionCheckers checkers, std::shared_ptr<const LiveOpsEventInitializationData> data) {
  std::shared_ptr<LiveOpsEvent> event(
      new LiveOpsEvent(std::move(config), std::move(progress), std::move(data)));
  event->Build(std::move(checkers));
  return event;
}

LiveOpsEvent::LiveOpsEvent(std::shared_ptr<LiveOpsEventConfig> config,
                           std::shared_ptr<LiveOpsEventProgress> progress,
                           std::shared_ptr<const LiveOpsEventInitializationData> data)
    : _config(std::move(config)),
      _progress(std::move(progress)),
      _data(std::move(data)),
      _awards(_config->custom_awards, _config->id, _data->Awards) {}

void LiveOpsEvent::Build(ConditionCheckers checkers) {
  _implementation = MakeLiveOpsImplementation(_config->seasonal_type, _data, *this);
  // The event owns the managers that hold these callbacks, so a strong reference would make a
  // cycle that never frees it. After the event is gone a callback does nothing, or returns a
  // default check for the levels.
  const std::weak_ptr<LiveOpsEvent> self = weak_from_this();
  _startConditions = std::make_shared<LiveOpsEventStartConditionsManager>(std::move(checkers), [self] {
    if (const auto event = self.lock()) event->OnStartConditionsReached();
  });
  std::optional<std::string> bannerType;
  if (_data->AppStateSender) bannerType = _data->AppStateSender->GetBannerType();
  _validation = std::make_unique<LiveOpsEventPackagesValidationManager>(
      _config, _data->Checks, std::move(bannerType),
      [self] { return self.lock() ? self.lock()->ValidateSequence() : LevelPackCheck{}; },
      [self](const LiveOpsSequence& sequence) {
        if (const auto event = self.lock()) event->OnValidatedLevels(sequence);
      },
      [self](LiveOpsResourceType type, const LiveOpsPackAssets& assets) {
        if (const auto event = self.lock()) event->OnPackValidated(type, assets);
      });
}

DateTime LiveOpsEvent::StartDate() const {
  return LiveOpsTimeManager::FromLiveopsLong(_progress->StartTimeLong);
}

DateTime LiveOpsEvent::FinishDate() const {
  return LiveOpsTimeManager::FromLiveopsLong(_progress->FinishTimeLong);
}

void LiveOpsEvent::InitializeEvent() {
  if (_isEventInitialized) return;
  // Set before validation is allowed: packs already downloaded are validated inside that call, and
  // their callbacks reach TryStartAndShowEvent, which tests this flag.
  _isEventInitialized = true;
  _validation->AllowValidation();
  TryStartAndShowEvent();
}

void LiveOpsEvent::MarkConditionsReached() { _startConditions->ManualSetReached(); }

// A record that has left Idle counts as having passed its conditions, so they are marked reached
// instead of being checked again.
void LiveOpsEvent::StartChecking() {
  if (State() != Idle) {
    MarkConditionsReached();
    return;
  }
  if (_startConditions->IsStarted()) return;
  // The checkers write into the record's own progress towards the targets.
  _startConditions->StartChecking(_config->GetConditionsMeta(),
                                  ConditionsProgress(_progress, &_progress->Current));
}

void LiveOpsEvent::StopChecking() {
  if (_startConditions->IsStarted()) _startConditions->StopChecking();
}

// The start is tried before the controller is told, so the controller finds the state already
// settled. An event that is not current cannot start here, as _isEventInitialized is still false.
void LiveOpsEvent::OnStartConditionsReached() {
  TryStartAndShowEvent();
  if (_data->Controller) _data->Controller->OnConditionsReached(*this);
}

// Keeps the assets before telling the controller, whose handlers receive only the event and can
// reach them through Assets(). The start is tried last, so the controller has been given the pack
// before the banner or full UI is announced.
void LiveOpsEvent::OnPackValidated(LiveOpsResourceType type, const LiveOpsPackAssets& assets) {
  switch (type) {
    case LiveOpsResourceType::Banner:
      _assets.BannerData = assets.BannerData;
      _assets.BannerVc = assets.BannerVc;
      _assets.LocalizationFilesBanner = assets.LocalizationFilesBanner;
      break;
    case LiveOpsResourceType::ResourcePack:
      _assets.BundleData = assets.BundleData;
      // Without a banner pack the banner's parts come inside the resource pack.
      if (IsInternalBanner()) {
        _assets.BannerData = assets.BannerData;
        _assets.BannerVc = assets.BannerVc;
      }
      break;
    case LiveOpsResourceType::Localization:
      _assets.LocalizationFiles = assets.LocalizationFiles;
      break;
    case LiveOpsResourceType::LevelsPack:
      break;
  }
  if (_data->Controller) {
    switch (type) {
      case LiveOpsResourceType::Banner:
        _data->Controller->InitializeEventBannerData(*this);
        break;
      case LiveOpsResourceType::ResourcePack:
        _data->Controller->InitializeEventResourcesData(*this);
        break;
      case LiveOpsResourceType::Localization:
        _data->Controller->InitializeEventLocalizationData(*this);
        break;
      case LiveOpsResourceType::LevelsPack:
        break;
    }
  }
  TryStartAndShowEvent();
}

void LiveOpsEvent::OnValidatedLevels(const LiveOpsSequence& sequence) {
  _implementation->Initialize(sequence);
  TryStartAndShowEvent();
}

// Opens the start, the banner and the full UI once each. A separate banner pack is enough for the
// first two, so the event can start while resources and levels are still missing; a later pack's
// callback then opens the full UI.
void LiveOpsEvent::TryStartAndShowEvent() {
  const bool ready = _isEventInitialized && _startConditions->IsReached() && _validation->CanShowBanner();
  if (ready) {
    if (State() < Started) {
      TrySelectSegment();
      SetState(Started);
    }
    if (!_canShowBanner) {
      // Set before the callback, so that a call back into this method does not announce the banner
      // twice.
      _canShowBanner = true;
      if (_data->CanShowBanner) _data->CanShowBanner(*this);
    }
    if (_validation->IsPackagesValidAll() && !_canShowFullUi) {
      _progress->SetCustomValue(LiveOpsEventProgress::WasInitialized);
      LiveOpsAnalytics::LiveOpsState(AnalyticsId(), Id(), LiveOpsAnalytics::AnalyticsEventState::state_active,
                                     SegmentId());
      _canShowFullUi = true;
      if (_data->CanShowFullUi) _data->CanShowFullUi(*this);
      return;
    }
  }
  LiveOpsAnalytics::LiveOpsState(
      AnalyticsId(), Id(), LiveOpsAnalytics::AnalyticsEventState::state_wait, SegmentId(),
      _validation->ReadinessMessage(_isEventInitialized, _startConditions->IsReached()));
}

// Settles the segment once per record. The controller is asked only while the segment is 0 and
// neither of the other two marks is set; an answer of -1 becomes 0. SegmentChosen is set even when
// nobody was asked, so a stored segment, say 3, is not chosen anew.
void LiveOpsEvent::TrySelectSegment() {
  if (_progress->IsCustomValue(LiveOpsEventProgress::SegmentChosen)) return;
  if (_progress->Segment == 0 && !_progress->IsCustomValue(LiveOpsEventProgress::HasDoneLevels) &&
      !_progress->IsCustomValue(LiveOpsEventProgress::GeScreen) && _data->Controller) {
    _progress->Segment = std::max(0, _data->Controller->GetContentSegment());
  }
  _progress->SetCustomValue(LiveOpsEventProgress::SegmentChosen);
  StoreProgress();
}

void LiveOpsEvent::SetState(LiveOpsEventState state) {
  if (state == State()) return;
  // An unknown value throws here, before anything in the record has changed.
  switch (state) {
    case Idle:
    case Started:
    case Lost:
    case Won:
    case Missed:
      break;
    default:
      throw std::out_of_range("state");
  }
  // The start and the end are told once the state is on disk: a process ended before would find the event as
  // it was at the next start, and tell of them again. One ended after it and before they went tells them at
  // the next start, since they are noted in the same write.
  const TovanikAnalytics::KeptFirst kept(
      [collection = _data->ProgressCollection](const Action& ended) { collection->SaveInBackground(ended); },
      TovanikAnalytics::KeptFirst::Untold::ToldAtNextStart);
  _progress->State = state;
  if (state == Started) {
    OnStarted();
  } else if (state != Idle) {
    const auto reason =
        state == Won ? LiveOpsAnalytics::FinishReason::win : LiveOpsAnalytics::FinishReason::timeout;
    LiveOpsAnalytics::LiveopsFinish(AnalyticsId(), Id(), EventType(), reason, _progress->EventStage,
                                    SegmentId());
  }
  // The handler runs before the store, so what it changes in the record is saved by
  // OnProgressChanged as well.
  if (_data->StateChanged) _data->StateChanged(*this, state);
  OnProgressChanged();
}

void LiveOpsEvent::OnStarted() {
  // A configured start date counts even when the player comes later: with a start at 12:00:00 and
  // a duration of 3600, a player who gets in at 12:40:00 has until 13:00:00. Without a date the
  // time runs from now.
  const DateTime start = _config->GetStartDate().value_or(LiveOpsTimeManager::Now());
  _progress->StartTimeLong = LiveOpsTimeManager::ToLiveOpsLong(start);
  _progress->FinishTimeLong = LiveOpsTimeManager::ToLiveOpsLong(start.AddSeconds(_config->duration));
  LiveOpsAnalytics::LiveOpsStarted(AnalyticsId(), Id(), EventType(), SegmentId());
  LiveOpsAnalytics::OnEventStarted(Id(), _progress->FinishTimeLong, SegmentId());
}

// An event that is not current, or whose levels have not been handed over, cannot win.
bool LiveOpsEvent::CheckWinCondition() const {
  return _isEventInitialized && _implementation->IsInitialized() && _implementation->CheckWinCondition();
}

bool LiveOpsEvent::IsLastChance() const {
  const bool uiTimeOver = _data->Controller ? _data->Controller->IsUiTimeFinished(FinishDate())
                                            : LiveOpsTimeManager::Now() >
                                                  FinishDate().AddSeconds(LiveOpsConstants::ShowFinishUiTime);
  return _implementation->IsLastChance() && !uiTimeOver;
}

// Ends a started event and returns true only if it did. The win is tested before the clock, so
// levels completed after the planned finish still win while the event is open. Once time is over,
// a last chance holds it open unless allowFinish is set.
bool LiveOpsEvent::UpdateState(bool allowFinish) {
  if (State() != Started) return false;
  if (CheckWinCondition()) {
    _progress->ActualFinishTimeLong = LiveOpsTimeManager::ToLiveOpsLong(LiveOpsTimeManager::Now());
    SetState(Won);
    return true;
  }
  if (LiveOpsTimeManager::Now() < FinishDate()) return false;
  if (_isEventInitialized && IsLastChance() && !allowFinish) return false;
  // Written before SetState, which stores the record. A timeout takes the planned finish, not the
  // moment it was noticed: planned 13:00, noticed 13:07, recorded 13:00.
  _progress->ActualFinishTimeLong = _progress->FinishTimeLong;
  // Stage 0 with 0 percent is Missed; stage 0 with 5 percent is already Lost.
  SetState(_progress->EventStage != 0 || CompletePercent() != 0 ? Lost : Missed);
  return true;
}

void LiveOpsEvent::StoreProgress() { _data->ProgressCollection->SetProgress(Id(), *_progress); }

void LiveOpsEvent::OnProgressChanged() {
  StoreProgress();
  if (_data->ProgressChanged) _data->ProgressChanged(*this, *_progress);
}

void LiveOpsEvent::SetLevelProgress(std::string_view levelId, float progress) {
  if (_implementation->SetLevelProgress(levelId, progress)) OnProgressChanged();
}

void LiveOpsEvent::SetLevelComplete(std::string_view levelId) {
  const bool changed = _implementation->SetLevelProgress(levelId, 1);
  // UpdateState stands first because || would skip it when the level changed, and the win would go
  // unnoticed until a later call.
  if (UpdateState(false) || changed) OnProgressChanged();
}

namespace {
const LiveOpsStageBasedEvent* StageBased(const ILiveOpsImplementation& implementation) {
  return dynamic_cast<const LiveOpsStageBasedEvent*>(&implementation);
}
}  // namespace

std::optional<LiveOpsLevel> LiveOpsEvent::GetLevel(std::string_view levelId) const {
  const LiveOpsStageBasedEvent* stages = StageBased(*_implementation);
  if (!_isEventInitialized || !stages || !stages->LevelsProgress()) return std::nullopt;
  const LiveOpsLevel* level = stages->LevelsProgress()->GetLevel(levelId);
  return level ? std::optional(*level) : std::nullopt;
}

std::optional<std::vector<LiveOpsLevel>> LiveOpsEvent::GetStageLevels(std::string_view levelId) const {
  const std::optional<LiveOpsLevel> level = GetLevel(levelId);
  // A found level proves that the kind is stage-based, so the cast is not tested again.
  return level ? StageBased(*_implementation)->GetLevels(level->Stage) : std::nullopt;
}

std::optional<std::vector<LiveOpsLevel>> LiveOpsEvent::GetAllLevels() const {
  const LiveOpsStageBasedEvent* stages = StageBased(*_implementation);
  if (!stages || !stages->LevelsProgress()) return std::nullopt;
  return stages->LevelsProgress()->Levels;
}

bool LiveOpsEvent::SetCustomValue(std::string_view key, std::optional<std::string> value) {
  if (!_progress->SetCustomValue(key, std::move(value))) return false;
  OnProgressChanged();
  return true;
}

bool LiveOpsEvent::ApplyReward() {
  const std::optional<std::vector<LiveOpsRewardItem_v3>> rewards = _implementation->GetAvailableRewards();
  if (!rewards || rewards->empty()) return false;
  LiveOpsAnalytics::LiveOpsApplyRewards(AnalyticsId(), Id(), *rewards);
  _awards.ApplyIfExists(*rewards);
  if (_data->ApplyReward) _data->ApplyReward(Id(), *rewards);
  // Replaces an earlier list and stays in the record until VisitReward clears it.
  _progress->NotVisitedRewards = *rewards;
  OnProgressChanged();
  return true;
}

bool LiveOpsEvent::VisitReward() {
  if (!_progress->NotVisitedRewards) return false;
  _progress->NotVisitedRewards.reset();
  OnProgressChanged();
  return true;
}

void LiveOpsEvent::SetSegment(int segment) {
  // Reports the segment being left, so it has to come before the assignment: a change from 0 to 2
  // sends 0.
  LiveOpsAnalytics::LiveopsSegmentChanged(
      AnalyticsId(), Id(), _config->level_pack ? _config->level_pack->url : "", _progress->Segment);
  _progress->Segment = segment;
  OnProgressChanged();
}

// Levels can be validated before the event starts, so the segment is settled here too. The kind's
// check may answer with another segment, which is adopted before the game's verdict is taken.
LevelPackCheck LiveOpsEvent::ValidateSequence() {
  TrySelectSegment();
  LevelPackCheck check = _implementation->TryValidateLevelPack(_progress->Segment);
  if (!check.ok) return check;
  if (check.segment != _progress->Segment) SetSegment(check.segment);
  check.ok = IsClientValidate(check.error);
  return check;
}

bool LiveOpsEvent::IsClientValidate(std::string& error) {
  // The game judges each version of a levels pack once per device.
  const std::string key = std::to_string(_config->level_pack->id) + _config->level_pack->updated_at;
  std::optional<std::string> verdict;
  bool valid = false;
  // A stored entry with no value or an empty one means accepted; other text is the reason of the
  // refusal. The key joins id and updated_at, so 7 and "b2" give "7b2", and a changed updated_at
  // asks the game again.
  if (_progress->GetNonSyncableCustomValue(key, verdict)) {
    valid = !verdict || verdict->empty();
  } else {
    // The game's own answer stands, even a refusal that gives no reason.
    std::string refusal;
    valid = _data->Controller && _data->Controller->ValidateLevelPack(refusal);
    // A stored empty verdict reads as valid, so a refusal is stored with a reason.
    if (!valid && refusal.empty()) refusal = std::string(RefusedWithoutReason);
    verdict = valid ? std::nullopt : std::optional(refusal);
    _progress->SetNonSyncableCustomValue(key, verdict);
    StoreProgress();
  }
  error = verdict.value_or("");
  return valid;
}

// Both merges run, whatever the other returns. The record goes first: if it brings a state beyond
// Idle, the conditions count as reached before the levels merge. UpdateState comes last because
// the merged results may complete the event.
bool LiveOpsEvent::Merge(const ILiveOpsProgressCollection& syncCollection,
                         const LiveOpsEventProgress* syncProgress, bool syncLevelsInProgress) {
  const bool recordChanged = _progress->Merge(syncProgress);
  if (State() > Idle) MarkConditionsReached();
  const bool levelsChanged = _implementation->OnMerge(syncCollection, syncLevelsInProgress);
  if (!recordChanged && !levelsChanged) return false;
  OnProgressChanged();
  UpdateState(false);
  return true;
}

}  // namespace plumbay
