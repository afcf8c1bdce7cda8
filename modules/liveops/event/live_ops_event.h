// One event as the module plays it: its configuration entry, its stored record, its kind's implementation and
// its part managers (start conditions, pack validation, awards). It starts once it is current, its conditions
// hold and its banner can show; it finishes when every level is complete (won) or its time is over (lost, or
// missed when nothing was done). After the planned end a result still counts until the screens notice the end
// or the UI time has passed. Made shared: its managers call back through weak references.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/liveops/conditions/condition_checkers.h"
#include "modules/liveops/config/live_ops_config.h"
#include "modules/liveops/data/live_ops_progress.h"
#include "modules/liveops/event/event_awards_manager.h"
#include "modules/liveops/event/live_ops_implementation.h"
#include "modules/liveops/event/packages_validation_manager.h"
#include "modules/liveops/integration/live_ops_app_state_sender.h"
#include "modules/liveops/integration/live_ops_constants.h"
#include "modules/liveops/integration/live_ops_event_host.h"
#include "modules/liveops/integration/live_ops_progress_collection.h"

namespace plumbay {

class LiveOpsEvent;

// Shared by all events; the controller fills it and binds the callbacks to its own handlers.
struct LiveOpsEventInitializationData {
  std::shared_ptr<ILiveOpsProgressCollection> ProgressCollection;
  std::shared_ptr<ILiveOpsLevelsSource> ResourceManager;
  std::shared_ptr<ILiveOpsEventHost> Controller;
  std::shared_ptr<ILiveOpsAppStateSender> AppStateSender;
  std::shared_ptr<ILiveOpsAwards> Awards;  // None without an awards module.
  PackChecks Checks;
  std::function<void(LiveOpsEvent&, LiveOpsEventState)> StateChanged;
  std::function<void(LiveOpsEvent&, const LiveOpsEventProgress&)> ProgressChanged;
  std::function<void(int, const std::vector<LiveOpsRewardItem_v3>&)> ApplyReward;
  std::function<void(LiveOpsEvent&)> CanShowBanner;
  std::function<void(LiveOpsEvent&)> CanShowFullUi;
};

class LiveOpsEvent : public std::enable_shared_from_this<LiveOpsEvent> {
 public:
  static std::shared_ptr<LiveOpsEvent> Create(std::shared_ptr<LiveOpsEventConfig> config,
                                              std::shared_ptr<LiveOpsEventProgress> progress,
                                              ConditionCheckers checkers,
                                              std::shared_ptr<const LiveOpsEventInitializationData> data);

  const LiveOpsEventConfig& Config() const { return *_config; }
  // The entry itself, which a newer configuration refreshes in place.
  const std::shared_ptr<LiveOpsEventConfig>& Entry() const { return _config; }
  int Id() const { return _config->id; }
  const std::string& AnalyticsId() const { return _config->analytics_id; }
  LiveOpsEventType EventType() const { return _config->seasonal_type; }
  bool IsStartEvent() const { return _config->start_event; }
  bool IsUniversal() const { return _config->is_universal; }
  bool IsInternalBanner() const { return !_config->banner_pack; }
  const std::shared_ptr<LiveOpsEventProgress>& Progress() const { return _progress; }
  LiveOpsEventState State() const { return _progress->State; }
  // Same value: nothing. Otherwise written, handled, announced and stored.
  void SetState(LiveOpsEventState state);
  DateTime StartDate() const;
  DateTime FinishDate() const;
  int SegmentId() const { return _progress->Segment; }
  int CompletePercent() const { return _implementation->CompletePercent(); }
  ILiveOpsImplementation& Implementation() { return *_implementation; }
  LiveOpsEventStartConditionsManager& StartConditions() { return *_startConditions; }
  LiveOpsEventPackagesValidationManager& PackagesValidation() { return *_validation; }
  const LiveOpsEventAwardsManager& Awards() const { return _awards; }
  const LiveOpsEventInitializationData& Data() const { return *_data; }
  bool IsEventInitialized() const { return _isEventInitialized; }
  bool CanShowBanner() const { return _canShowBanner; }
  bool CanShowFullUi() const { return _canShowFullUi; }
  bool IsLevelPreview() const { return _config->is_preview; }
  // Handed over by the packs' validation; empty until then.
  const LiveOpsPackAssets& Assets() const { return _assets; }

  void InitializeEvent();
  void StartChecking();
  void StopChecking();

  void SetLevelProgress(std::string_view levelId, float progress);
  void SetLevelComplete(std::string_view levelId);
  std::optional<LiveOpsLevel> GetLevel(std::string_view levelId) const;
  std::optional<std::vector<LiveOpsLevel>> GetStageLevels(std::string_view levelId) const;
  std::optional<std::vector<LiveOpsLevel>> GetAllLevels() const;

  bool SetCustomValue(std::string_view key, std::optional<std::string> value = std::nullopt);
  bool IsCustomValue(std::string_view key) const { return _progress->IsCustomValue(key); }

  bool ApplyReward();
  bool VisitReward();
  void SetSegment(int segment);
  bool UpdateState(bool allowFinish);
  bool IsLastChance() const;
  bool CheckWinCondition() const;

  bool IsNeedToMerge(const LiveOpsEventProgress* sync) const { return _progress->IsNeedToMerge(sync); }
  bool Merge(const ILiveOpsProgressCollection& syncCollection, const LiveOpsEventProgress* syncProgress,
             bool syncLevelsInProgress);

  // Stores the record and tells the controller.
  void OnProgressChanged();
  void StoreProgress();
  // The levels pack's acceptance: the kind's sequence check, then the game's, once per pack version.
  LevelPackCheck ValidateSequence();

 private:
  LiveOpsEvent(std::shared_ptr<LiveOpsEventConfig> config, std::shared_ptr<LiveOpsEventProgress> progress,
               std::shared_ptr<const LiveOpsEventInitializationData> data);
  void Build(ConditionCheckers checkers);
  void OnStartConditionsReached();
  void OnPackValidated(LiveOpsResourceType type, const LiveOpsPackAssets& assets);
  void OnValidatedLevels(const LiveOpsSequence& sequence);
  void TryStartAndShowEvent();
  void TrySelectSegment();
  // The game's verdict on the current levels pack, asked once per version; `error` is its reason.
  bool IsClientValidate(std::string& error);
  void OnStarted();
  void MarkConditionsReached();

  std::shared_ptr<LiveOpsEventConfig> _config;
  std::shared_ptr<LiveOpsEventProgress> _progress;
  std::shared_ptr<const LiveOpsEventInitializationData> _data;
  std::unique_ptr<ILiveOpsImplementation> _implementation;
  std::shared_ptr<LiveOpsEventStartConditionsManager> _startConditions;
  std::unique_ptr<LiveOpsEventPackagesValidationManager> _validation;
  LiveOpsEventAwardsManager _awards;
  LiveOpsPackAssets _assets;
  bool _isEventInitialized = false;
  bool _canShowBanner = false;
  bool _canShowFullUi = false;
};

}  // namespace plumbay
