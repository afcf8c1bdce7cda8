// The controller's progress exchange with a second store: this device's common record and current event go
// out, another device's come in and are merged into the event they name, wherever that event lives now.
#include "modules/liveops/controller/live_ops_controller.h"

namespace plumbay {

// Returns whether the other side has a T for this event, not whether anything changed, so a caller
// can try another type on false. With no local record, the other one is taken whole.
template <class T>
bool LiveOpsController::SyncStageBasedProgress(const ILiveOpsProgressCollection& syncCollection,
                                               ILiveOpsProgressCollection& mainCollection, int id,
                                               bool syncLevelsInProgress) {
  const std::shared_ptr<T> other = syncCollection.GetProgress<T>(id);
  if (!other) return false;
  // Drops partial progress before the merge: an incomplete level at 0.4 goes in as 0, which cannot
  // raise the local value, while complete levels go in as 1.
  if (!syncLevelsInProgress) other->ResetProgressForIncompleteLevels();
  if (const std::shared_ptr<T> local = mainCollection.GetProgress<T>(id)) {
    if (local->Merge(other.get())) mainCollection.SetProgress(id, *local);
  } else {
    mainCollection.SetProgress(id, *other);
  }
  return true;
}

// The template body is only in this source file, so other sources can link against these two
// instantiations alone; a further progress type needs its own line here.
template bool LiveOpsController::SyncStageBasedProgress<MapProgress>(const ILiveOpsProgressCollection&,
                                                                     ILiveOpsProgressCollection&, int, bool);
template bool LiveOpsController::SyncStageBasedProgress<LiveOpsPostcardLevelsProgress>(
    const ILiveOpsProgressCollection&, ILiveOpsProgressCollection&, int, bool);

void LiveOpsController::GetSyncData(IDataProvider& syncDataProvider,
                                    ILiveOpsProgressCollection& syncProgressCollection) {
  _commonProgress->SetProgressForSync(syncDataProvider);
  const int id = _commonProgress->CurrentEventId();
  // -1 means no event is current; the common record has gone out by then all the same.
  if (id == -1) return;
  const ILiveOpsProgressCollection& main = *_data->ProgressCollection;
  const std::shared_ptr<LiveOpsEventProgress> progress = main.GetProgress<LiveOpsEventProgress>(id);
  if (!progress) return;
  progress->EventId = std::to_string(id);
  syncProgressCollection.SetProgress(id, *progress);
  // One stage record at most goes out, the postcard one first, in the order MergeSyncData looks
  // for them.
  if (const auto postcard = main.GetProgress<LiveOpsPostcardLevelsProgress>(id)) {
    syncProgressCollection.SetProgress(id, *postcard);
  } else if (const auto map = main.GetProgress<MapProgress>(id)) {
    syncProgressCollection.SetProgress(id, *map);
  }
}

void LiveOpsController::MergeSyncData(const IDataProvider& syncDataProvider,
                                      const ILiveOpsProgressCollection& syncProgressCollection) {
  // A merge can end a stage and pay its reward, as play does.
  const TovanikAnalytics::KeptFirst kept = KeepProgressBeforeTelling();
  // The common record goes first, since it names the event whose progress is merged below.
  const LiveOpsSubControllerCommonProgress::SyncMerge merged =
      _commonProgress->MergeProgressFromSync(syncDataProvider, CurrentEventId());
  if (!merged.found) return;
  if (merged.needFinishCurrent) _commonProgress->SetCurrentEventId(-1);
  const int id = merged.eventIdFromSync;
  if (id < 1) return;
  const std::shared_ptr<LiveOpsEventProgress> other =
      syncProgressCollection.GetProgress<LiveOpsEventProgress>(id);
  if (!other) return;
  const bool syncLevels = _settings && _settings->SyncLevelsInProgress();
  // The live event merges through its own method. The return holds even when it declines, so the
  // stored record is not changed behind its back.
  if (_currentEvent && _currentEvent->Id() == id) {
    if (_currentEvent->IsNeedToMerge(other.get())) {
      _currentEvent->Merge(syncProgressCollection, other.get(), syncLevels);
    }
    return;
  }
  if (const std::shared_ptr<LiveOpsEvent> candidate = _eventsPrepare->GetSelectableById(id)) {
    candidate->Merge(syncProgressCollection, other.get(), syncLevels);
    return;
  }
  ILiveOpsProgressCollection& main = *_data->ProgressCollection;
  if (const std::shared_ptr<LiveOpsEventProgress> local = main.GetProgress<LiveOpsEventProgress>(id)) {
    // Must be asked before Merge, which copies the segment and would make the answer yes every
    // time. A refusal leaves the stage records alone too.
    if (!local->IsNeedToMerge(other.get())) return;
    if (local->Merge(other.get())) main.SetProgress(id, *local);
  } else {
    main.SetProgress(id, *other);
  }
  // The map is tried only when the other device sent no postcard record.
  if (!SyncStageBasedProgress<LiveOpsPostcardLevelsProgress>(syncProgressCollection, main, id, syncLevels)) {
    SyncStageBasedProgress<MapProgress>(syncProgressCollection, main, id, syncLevels);
  }
}

void LiveOpsController::MigrateToMirelLiveOps(IDataProvider& dataProvider,
                                              ILiveOpsProgressCollection& progressCollection,
                                              const LiveOpsCommonProgress& previousProgress,
                                              const LiveOpsEventProgress* currentEventProgress,
                                              const LiveOpsPostcardLevelsProgress* currentPostcardProgress,
                                              const MapProgress* currentMapProgress) {
  // False has two causes: a record was already there, or the earlier data had no current event. In
  // the second case the common record has been written, and there is just no event progress to
  // carry over.
  if (!LiveOpsSubControllerCommonProgress::MigrateToMirelLiveOps(dataProvider, previousProgress)) return;
  const int id = previousProgress.CurrentEventId;
  if (currentEventProgress) progressCollection.SetProgress(id, *currentEventProgress);
  if (currentPostcardProgress) progressCollection.SetProgress(id, *currentPostcardProgress);
  if (currentMapProgress) progressCollection.SetProgress(id, *currentMapProgress);
}

}  // namespace plumbay
