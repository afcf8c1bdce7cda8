// Both event kinds: the levels pack's sequence groups levels into stages, and rewards fall due at counts of
// completed levels, not at particular levels. The levels record is stored under the kind's own record name.
// A map opens its levels one after another; a postcard has them all open from the start.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "modules/liveops/event/live_ops_implementation.h"

namespace plumbay {

class LiveOpsEvent;
struct LiveOpsEventInitializationData;

class LiveOpsStageBasedEvent : public ILiveOpsImplementation {
 public:
  static constexpr float Epsilon = 1e-6F;  // Tolerance of progress comparisons.

  LiveOpsStageBasedEvent(std::shared_ptr<const LiveOpsEventInitializationData> data, LiveOpsEvent& parent)
      : _data(std::move(data)), _parent(parent) {}

  int CompletePercent() const override;
  bool IsInitialized() const override { return _isInitialized; }
  LevelPackCheck TryValidateLevelPack(int segment) override;
  void Initialize(const LiveOpsSequence& sequence) override;
  std::optional<std::vector<LiveOpsRewardItem_v3>> GetAvailableRewards() override;
  std::optional<std::vector<LiveOpsRewardItem_v3>> GetAvailableRewards(int completeLevels) override;
  bool IsLastChance() const override;
  bool CheckWinCondition() const override;
  bool SetLevelProgress(std::string_view levelId, float progress) override;
  bool OnMerge(const ILiveOpsProgressCollection& syncCollection, bool syncLevelsInProgress) override;

  // -1 without a record.
  int IncompleteLevels() const;
  int StagesCount() const { return static_cast<int>(_stages.size()); }
  // Nothing past the last stage.
  std::optional<std::vector<LiveOpsLevel>> GetLevels(int stage) const;
  int GetLevelsSum(int includeStages) const;
  const std::shared_ptr<LiveOpsStageBasedProgress>& LevelsProgress() const { return _levelsProgress; }

  Event<const LiveOpsLevel&> ProgressChanged;

 protected:
  virtual std::shared_ptr<LiveOpsStageBasedProgress> GetSavedProgress(
      const ILiveOpsProgressCollection& from) = 0;
  virtual void SaveEventProgress(const LiveOpsStageBasedProgress& record) = 0;
  virtual std::shared_ptr<LiveOpsStageBasedProgress> NewRecord() const = 0;
  virtual std::shared_ptr<LiveOpsStageBasedProgress> CreateNewStateBasedProgress(
      const LiveOpsSequence& sequence, const std::string& version);
  void UpdateProgress(LiveOpsStageBasedProgress& record, const LiveOpsSequence& sequence,
                      const std::string& version);
  std::optional<LiveOpsSequence> GetSequenceData(int levelPackId, int segment, int& newSegment,
                                                 std::string& error);
  // The mark, the state and the stage's end once a level reaches 1.
  void CompleteLevel(LiveOpsLevel& level);
  void Save();

  std::shared_ptr<const LiveOpsEventInitializationData> _data;
  LiveOpsEvent& _parent;
  std::shared_ptr<LiveOpsStageBasedProgress> _levelsProgress;

 private:
  std::vector<std::vector<std::size_t>> _stages;  // Indices into the record's levels, per stage.
  bool _isInitialized = false;
};

template <class Record>
class StageBasedEventOf : public LiveOpsStageBasedEvent {
 public:
  using LiveOpsStageBasedEvent::LiveOpsStageBasedEvent;
  std::string_view ProgressType() const override { return Record::RecordName; }

 protected:
  std::shared_ptr<LiveOpsStageBasedProgress> GetSavedProgress(
      const ILiveOpsProgressCollection& from) override;
  void SaveEventProgress(const LiveOpsStageBasedProgress& record) override;
  std::shared_ptr<LiveOpsStageBasedProgress> NewRecord() const override { return std::make_shared<Record>(); }
};

class PostcardsGameEvent : public StageBasedEventOf<LiveOpsPostcardLevelsProgress> {
 public:
  using StageBasedEventOf::StageBasedEventOf;
};

class MapGameEvent : public StageBasedEventOf<MapProgress> {
 public:
  using StageBasedEventOf::StageBasedEventOf;
  bool SetLevelProgress(std::string_view levelId, float progress) override;

 protected:
  std::shared_ptr<LiveOpsStageBasedProgress> CreateNewStateBasedProgress(const LiveOpsSequence& sequence,
                                                                         const std::string& version) override;
};

// Throws std::out_of_range naming "type" for a kind without an implementation.
std::unique_ptr<ILiveOpsImplementation> MakeLiveOpsImplementation(
    LiveOpsEventType type, std::shared_ptr<const LiveOpsEventInitializationData> data, LiveOpsEvent& event);

}  // namespace plumbay
