/*
 * Holds the module-wide record in memory and writes it whole under one key. Initialize has to run
 * first, because it sets the store that every save goes through and loads, creates or upgrades the
 * record. Changes to the current event, tutorials and merged data are saved as they are made,
 * while finished events added here and edits made through Progress() wait for the next
 * SaveCommonProgress. The sync and migration methods work on a store passed in by the caller,
 * under the same key.
 */
#include "modules/liveops/data/common_progress_sub_controller.h"

#include <algorithm>

#include "modules/core/data/data_provider.h"
#include "modules/liveops/data/live_ops_stored_record.h"
#include "modules/liveops/integration/live_ops_constants.h"
#include "modules/liveops/utils/live_ops_time.h"

namespace plumbay {

namespace {
// Another device's record: one that does not read is merged as none, and left where it is.
std::optional<LiveOpsCommonProgress> ReadSync(const IDataProvider& store) {
  if (!store.HasKey(LiveOpsSubControllerCommonProgress::CommonProgressKey)) return std::nullopt;
  try {
    return store.GetValue<LiveOpsCommonProgress>(LiveOpsSubControllerCommonProgress::CommonProgressKey);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}
}  // namespace

void LiveOpsSubControllerCommonProgress::Initialize(
    std::shared_ptr<IDataProvider> dataProvider, const std::string& appVersion, DateTime installDate,
    const std::function<void(const std::string&)>& upgradeModuleFromVersion) {
  _dataProvider = std::move(dataProvider);
  const std::int64_t installed = LiveOpsTimeManager::ToLiveOpsLong(installDate);
  const std::optional<LiveOpsCommonProgress> stored =
      ReadLiveOpsRecord<LiveOpsCommonProgress>(*_dataProvider, std::string(CommonProgressKey));
  // A first run stores the current version at once, so the upgrade callback is not called for it.
  if (!stored) {
    _progress = LiveOpsCommonProgress::ForNewInstallation(appVersion, std::string(LiveOpsConstants::Version),
                                                          installed);
    SaveCommonProgress();
    return;
  }
  _progress = *stored;
  // The date only moves back: 500 stored and 300 passed in gives 300, while 900 leaves 500.
  if (installed < _progress.InstallDateLong) {
    _progress.InstallDateLong = installed;
    SaveCommonProgress();
  }
  if (_progress.ModuleVersion == LiveOpsConstants::Version) return;
  // A record without a version counts as the first module version, so the callback is given that
  // one rather than an empty text.
  if (_progress.ModuleVersion.empty()) {
    _progress.ModuleVersion = _progress.InstallModuleVersion =
        std::string(LiveOpsConstants::FirstModuleVersion);
  }
  // Runs before the new version is stored: if it throws, the store still holds the old version and
  // the next Initialize upgrades again.
  if (upgradeModuleFromVersion) upgradeModuleFromVersion(_progress.ModuleVersion);
  _progress.ModuleVersion = LiveOpsConstants::Version;
  _progress.UpdateModuleDateLong = LiveOpsTimeManager::ToLiveOpsLong(LiveOpsTimeManager::Now());
  SaveCommonProgress();
}

void LiveOpsSubControllerCommonProgress::SaveCommonProgress() {
  _dataProvider->SetValue(CommonProgressKey, _progress);
}

void LiveOpsSubControllerCommonProgress::SetCurrentEventId(int id) {
  if (_progress.CurrentEventId == id) return;
  _progress.CurrentEventId = id;
  SaveCommonProgress();
}

bool LiveOpsSubControllerCommonProgress::IsTutorialCompleted(LiveOpsEventType type) const {
  return std::ranges::find(_progress.FinishedTutorials, type) != _progress.FinishedTutorials.end();
}

// Adds a type once at most but saves on every call, which also writes out earlier unsaved changes.
void LiveOpsSubControllerCommonProgress::CompleteTutorial(LiveOpsEventType type) {
  if (!IsTutorialCompleted(type)) _progress.FinishedTutorials.push_back(type);
  SaveCommonProgress();
}

// Idle acts as a wildcard here and returns the whole list.
std::vector<LiveOpsFinishedEvent> LiveOpsSubControllerCommonProgress::GetFinishedEvents(
    LiveOpsEventState state) const {
  if (state == LiveOpsEventState::Idle) return _progress.FinishedEvents;
  std::vector<LiveOpsFinishedEvent> events;
  std::ranges::copy_if(_progress.FinishedEvents, std::back_inserter(events),
                       [&](const LiveOpsFinishedEvent& event) { return event.State == state; });
  return events;
}

bool LiveOpsSubControllerCommonProgress::HasNotMissedFinishedEvent() const {
  return std::ranges::any_of(_progress.FinishedEvents, [](const LiveOpsFinishedEvent& event) {
    return event.State != LiveOpsEventState::Missed;
  });
}

// Neither looks for a duplicate id nor saves; the entry reaches the store with the next
// SaveCommonProgress.
void LiveOpsSubControllerCommonProgress::AddFinishedEvent(int eventId, LiveOpsEventState state,
                                                          std::int64_t finishTimeLong) {
  _progress.FinishedEvents.push_back({eventId, finishTimeLong, state});
}

std::vector<int> LiveOpsSubControllerCommonProgress::GetFinishedEventsIds() const {
  std::vector<int> ids;
  for (const LiveOpsFinishedEvent& event : _progress.FinishedEvents) ids.push_back(event.Id);
  return ids;
}

void LiveOpsSubControllerCommonProgress::SetProgressForSync(IDataProvider& syncDataProvider) const {
  syncDataProvider.SetValue(CommonProgressKey, _progress);
}

// Leaves the version fields alone, and hands the other device's current event id back instead of
// adopting it, since the caller finds out where that event lives.
LiveOpsSubControllerCommonProgress::SyncMerge LiveOpsSubControllerCommonProgress::MergeProgressFromSync(
    const IDataProvider& syncDataProvider, int currentEventId) {
  SyncMerge result;
  const std::optional<LiveOpsCommonProgress> sync = ReadSync(syncDataProvider);
  if (!sync) return result;
  bool changed = false;
  if (sync->InstallDateLong < _progress.InstallDateLong) {
    _progress.InstallDateLong = sync->InstallDateLong;
    changed = true;
  }
  for (const LiveOpsEventType type : sync->FinishedTutorials) {
    if (IsTutorialCompleted(type)) continue;
    _progress.FinishedTutorials.push_back(type);
    changed = true;
  }
  for (const LiveOpsFinishedEvent& theirs : sync->FinishedEvents) {
    const auto mine = std::ranges::find(_progress.FinishedEvents, theirs.Id, &LiveOpsFinishedEvent::Id);
    if (mine != _progress.FinishedEvents.end()) {
      // Only a win overrides our ending: Missed here and Won there becomes Won, with our finish
      // time kept.
      if (theirs.State == LiveOpsEventState::Won && mine->State != LiveOpsEventState::Won) {
        mine->State = LiveOpsEventState::Won;
        changed = true;
      }
      continue;
    }
    _progress.FinishedEvents.push_back(theirs);
    changed = true;
    // Reached only for an event new to our list, so merging the same record again does not raise
    // the flag.
    if (theirs.Id == currentEventId) result.needFinishCurrent = true;
  }
  if (changed) SaveCommonProgress();
  // Set even when nothing changed: it says that a record was read.
  result.found = true;
  result.eventIdFromSync = sync->CurrentEventId;
  return result;
}

bool LiveOpsSubControllerCommonProgress::MigrateToMirelLiveOps(
    IDataProvider& dataProvider, const LiveOpsCommonProgress& previousProgress) {
  // An existing record is never overwritten, so a second migration has no effect.
  if (dataProvider.HasKey(CommonProgressKey)) return false;
  dataProvider.SetValue(CommonProgressKey, previousProgress);
  return previousProgress.CurrentEventId > 0;
}

}  // namespace plumbay
