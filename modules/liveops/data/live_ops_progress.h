// What the module remembers about an event: its progress record, the levels record of a stage-based event and
// the rewards handed to the game. Records are stored as JSON under their type names, which are written out
// here because stored data and other devices' copies name them. Two copies of a record merge by taking the
// further of each field, so synchronising never loses progress.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/type_table.h"
#include "modules/liveops/conditions/live_ops_condition.h"
#include "modules/liveops/config/live_ops_enums.h"
#include "modules/liveops/config/live_ops_sequence.h"

namespace plumbay {

struct LiveOpsProgressKeyValue {
  std::string Key;
  std::optional<std::string> Value;

  static void Describe(TypeBuilder<LiveOpsProgressKeyValue>& type);
  bool operator==(const LiveOpsProgressKeyValue&) const = default;
};

struct LiveOpsRewardItem_v3 {  // NOLINT(readability-identifier-naming): the stored type name.
  std::uint32_t Id = 0;        // The award for a Medal, else 0.
  LiveOpsRewardType Type = LiveOpsRewardType::Hint;
  std::int32_t Data = 0;  // The amount, or the award's key for a Medal.

  static void Describe(TypeBuilder<LiveOpsRewardItem_v3>& type);
  bool operator==(const LiveOpsRewardItem_v3&) const = default;
};

struct LiveOpsEventProgress {
  static constexpr std::string_view RecordName = "LiveOpsEventProgress";

  // Marks set on an event by the parts that own them.
  static constexpr std::string_view SegmentChosen = "SegmentChosen";
  static constexpr std::string_view WasInitialized = "WasInitialized";
  static constexpr std::string_view HasDoneLevels = "HasDoneLevels";
  static constexpr std::string_view StartEvent = "StartEvent";
  static constexpr std::string_view Finished = "Finished";
  static constexpr std::string_view BannerShowed = "BannerShowed";
  static constexpr std::string_view GeScreen = "GeScreen";
  static constexpr std::string_view Tutorial = "Tutorial";
  static constexpr std::string_view LastLevel = "LastLevel";

  std::string EventId;
  LiveOpsEventState State = LiveOpsEventState::Idle;
  LiveopsEventConditionsMeta Current;
  std::int32_t EventStage = 0;
  std::int64_t StartTimeLong = 0;
  std::int64_t FinishTimeLong = 0;
  std::int64_t ActualFinishTimeLong = 0;
  std::vector<LiveOpsProgressKeyValue> CustomValues;
  std::vector<LiveOpsProgressKeyValue> NotSyncableCustomValues;
  std::optional<std::vector<LiveOpsRewardItem_v3>> NotVisitedRewards;
  std::vector<std::string> CompletedOnBoardingSteps;
  std::int32_t Segment = 0;

  static void Describe(TypeBuilder<LiveOpsEventProgress>& type);
  static LiveOpsEventProgress GetStartProgress(std::int32_t eventId);

  // An empty key throws std::invalid_argument naming "key". True when the record changed.
  bool SetCustomValue(std::string_view key, std::optional<std::string> value = std::nullopt);
  bool IsCustomValue(std::string_view key) const;
  bool GetCustomValue(std::string_view key, std::optional<std::string>& value) const;
  bool SetNonSyncableCustomValue(std::string_view key, std::optional<std::string> value = std::nullopt);
  bool GetNonSyncableCustomValue(std::string_view key, std::optional<std::string>& value) const;

  bool IsNeedToMerge(const LiveOpsEventProgress* sync) const;
  // Takes the further of each synchronised field; the finish moment, condition progress and this device's
  // values stay. True when anything changed.
  bool Merge(const LiveOpsEventProgress* sync);
};

struct LiveOpsLevel {
  std::int32_t Stage = 0;
  std::int32_t Difficulty = 0;
  std::int32_t LevelNum = 0;  // 1-based position in the sequence.
  LiveOpsLevelState State = LiveOpsLevelState::Unlocked;
  float Progress = 0;  // 0 to 1.
  std::string LevelId;
  std::string ProgressData;  // Kept across sequence updates; the module never fills it.

  static void Describe(TypeBuilder<LiveOpsLevel>& type);
  static LiveOpsLevel FromSequence(const LiveOpsSequenceLevel& level, std::int32_t levelNum);
  bool operator==(const LiveOpsLevel&) const = default;
};

struct LiveOpsStageBasedProgress {
  std::string Version;  // Of the levels pack the record was built from.
  std::optional<std::vector<LiveOpsLevel>> Levels;
  std::optional<std::vector<LiveOpsSequenceReward>> Rewards;

  static void Describe(TypeBuilder<LiveOpsStageBasedProgress>& type);
  virtual ~LiveOpsStageBasedProgress() = default;

  // Takes each level's further state and progress by id. True when anything changed.
  virtual bool Merge(const LiveOpsStageBasedProgress* other);
  // 0 without a list, 1 for an empty one.
  int GetStagesCount() const;
  // -1 without a list.
  int GetIncompleteCount() const;
  int GetIncompleteCount(int stage) const;
  LiveOpsLevel* GetLevel(std::string_view levelId);
  std::optional<std::vector<LiveOpsLevel>> GetLevels(int stage) const;
  LiveOpsLevel* GetFirstIncompleteLevel();
  LiveOpsLevel* GetLastCompleteLevel();
  std::vector<std::int32_t> GetLevelsWithAward() const;
  void ResetProgressForIncompleteLevels();
};

// One record type per event kind, so that each kind is stored under its own name.
struct MapProgress : LiveOpsStageBasedProgress {
  static constexpr std::string_view RecordName = "MapProgress";
  static void Describe(TypeBuilder<MapProgress>& type) { type.Base<LiveOpsStageBasedProgress>(); }
};

struct LiveOpsPostcardLevelsProgress : LiveOpsStageBasedProgress {
  static constexpr std::string_view RecordName = "LiveOpsPostcardLevelsProgress";
  static void Describe(TypeBuilder<LiveOpsPostcardLevelsProgress>& type) {
    type.Base<LiveOpsStageBasedProgress>();
  }
};

struct LiveOpsFinishedEvent {
  std::int32_t Id = 0;
  std::int64_t FinishedTimeLong = 0;  // The planned end.
  LiveOpsEventState State = LiveOpsEventState::Idle;

  static void Describe(TypeBuilder<LiveOpsFinishedEvent>& type);
};

struct LiveOpsCommonProgress {
  std::int64_t InstallDateLong = 0;
  std::int64_t UpdateModuleDateLong = 0;
  std::string AppVersion;
  std::string ModuleVersion;
  std::string InstallModuleVersion;
  std::int32_t CurrentEventId = -1;
  std::vector<LiveOpsFinishedEvent> FinishedEvents;
  std::vector<LiveOpsEventType> FinishedTutorials;
  bool IsOldUser = false;
  LiveOpsEventState StartEventState = LiveOpsEventState::Idle;

  static void Describe(TypeBuilder<LiveOpsCommonProgress>& type);
  static LiveOpsCommonProgress ForNewInstallation(std::string appVersion, std::string moduleVersion,
                                                  std::int64_t installDateLong);
  const LiveOpsFinishedEvent* IsEventFinished(std::int32_t id) const;
};

}  // namespace plumbay
