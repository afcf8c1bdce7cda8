// Which events may run now, and which one of them becomes current. Every changed configuration rebuilds the
// selectable list from the stored records; an event whose time window is over is recorded finished on the
// way. Start events are only for new players. Among the events whose conditions hold, the strongest condition
// wins (no conditions count as the strongest), and of two that wait only for a start date, the earlier date.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "modules/liveops/config/live_ops_config.h"
#include "modules/liveops/event/live_ops_event.h"
#include "modules/liveops/integration/live_ops_constants.h"

namespace plumbay {

// The controller's side of the selection.
class ILiveOpsSelectionHost {
 public:
  virtual ~ILiveOpsSelectionHost() = default;
  virtual std::shared_ptr<LiveOpsEvent> CurrentEvent() const = 0;
  virtual void SetNewCurrentEvent(const std::shared_ptr<LiveOpsEvent>& event) = 0;
  virtual std::shared_ptr<LiveOpsEventProgress> GetProgress(int eventId) = 0;
  // Marks the record "Finished", stores it and lists the event in the common record.
  virtual void SetEventFinished(LiveOpsEventProgress& progress, bool isStartEvent) = 0;
  virtual void SetEventProgress(const LiveOpsEventProgress& progress) = 0;
  virtual LiveOpsCommonProgress& CommonProgress() = 0;
  virtual void SaveCommonProgress() = 0;
  virtual ConditionCheckers GetSelectionCheckers(const LiveopsEventConditionsMeta& conditions) = 0;
};

// The resource manager's side: the packs of the wanted entries, the first counting as the current one.
class ILiveOpsPackDownloads {
 public:
  virtual ~ILiveOpsPackDownloads() = default;
  virtual void ClearQueue() = 0;
  virtual void DownloadDependencies(const std::vector<std::shared_ptr<LiveOpsEventConfig>>& entries) = 0;
  virtual void StartDownloadOnNewSession() = 0;
};

class LiveOpsSubControllerEventsPrepare {
 public:
  LiveOpsSubControllerEventsPrepare(ILiveOpsSelectionHost& host,
                                    std::shared_ptr<const LiveOpsEventInitializationData> data,
                                    std::shared_ptr<ILiveOpsPackDownloads> downloads)
      : _host(host), _data(std::move(data)), _downloads(std::move(downloads)) {}

  void WorkWithConfig(const LiveOpsConfig& config, bool isChanged);
  void TryToSelectEvent();
  std::shared_ptr<LiveOpsEvent> GetSelectableById(int id) const;
  void RemoveSelectableById(int id);
  const std::vector<std::shared_ptr<LiveOpsEvent>>& Selectables() const { return _selectables; }

  // False, with the event recorded finished, when its window is over.
  bool IsEventSelectableByTime(const LiveOpsEventConfig& entry, LiveOpsEventProgress* progress);
  bool IsPossibleLaunchStartEvent(const LiveOpsEventConfig& entry, LiveOpsEventProgress& progress);
  static int Priority(const LiveOpsEvent& event);

 private:
  struct Rebuilt {
    std::vector<std::shared_ptr<LiveOpsEventConfig>> wanted;
    std::shared_ptr<LiveOpsEvent> cached;
  };
  Rebuilt RebuildSelectables(const LiveOpsConfig& config);
  // Nothing, reported, for an entry that cannot become an event.
  bool CheckEntry(LiveOpsEventConfig& entry) const;
  std::shared_ptr<LiveOpsEvent> GetPriorityEvent();
  bool IsFinished(int id) const { return _host.CommonProgress().IsEventFinished(id) != nullptr; }

  ILiveOpsSelectionHost& _host;
  std::shared_ptr<const LiveOpsEventInitializationData> _data;
  std::shared_ptr<ILiveOpsPackDownloads> _downloads;
  std::vector<std::shared_ptr<LiveOpsEvent>> _selectables;
  bool _isSelectablesPrepared = false;
  bool _isUpdatingSelectableList = false;
};

}  // namespace plumbay
