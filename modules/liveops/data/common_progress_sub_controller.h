// The module-wide record: install date, module versions, the current event, the events that are over and
// the tutorials shown. It is upgraded once when the module version changes, and merged with another device's
// copy by taking the earlier install date and the union of what is over, a win beating any other end.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "modules/liveops/data/live_ops_progress.h"

namespace plumbay {

class IDataProvider;

class LiveOpsSubControllerCommonProgress {
 public:
  static constexpr char CommonProgressKey[] = "LiveOps.CommonProgress";

  struct SyncMerge {
    bool found = false;
    int eventIdFromSync = -1;
    bool needFinishCurrent = false;  // The other device finished the event that is current here.
  };

  // `upgradeModuleFromVersion` runs with the stored module version when it is not this one.
  void Initialize(std::shared_ptr<IDataProvider> dataProvider, const std::string& appVersion,
                  DateTime installDate,
                  const std::function<void(const std::string&)>& upgradeModuleFromVersion);
  void SaveCommonProgress();

  LiveOpsCommonProgress& Progress() { return _progress; }
  int CurrentEventId() const { return _progress.CurrentEventId; }
  // Stores the record when the id changes.
  void SetCurrentEventId(int id);
  bool IsTutorialCompleted(LiveOpsEventType type) const;
  void CompleteTutorial(LiveOpsEventType type);
  std::vector<LiveOpsFinishedEvent> GetFinishedEvents(LiveOpsEventState state) const;
  bool IsEventFinished(int eventId) const { return _progress.IsEventFinished(eventId) != nullptr; }
  bool HasNotMissedFinishedEvent() const;
  void AddFinishedEvent(int eventId, LiveOpsEventState state, std::int64_t finishTimeLong);
  std::vector<int> GetFinishedEventsIds() const;

  void SetProgressForSync(IDataProvider& syncDataProvider) const;
  SyncMerge MergeProgressFromSync(const IDataProvider& syncDataProvider, int currentEventId);
  // For data of an earlier module: false when a record exists already.
  static bool MigrateToMirelLiveOps(IDataProvider& dataProvider,
                                    const LiveOpsCommonProgress& previousProgress);

 private:
  std::shared_ptr<IDataProvider> _dataProvider;
  LiveOpsCommonProgress _progress;
};

}  // namespace plumbay
