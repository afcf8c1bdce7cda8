/*
 * Describes the fields of the progress records and holds the rules for searching, changing and
 * merging them. Merging works in place: ordered fields such as states, stages and times only rise,
 * so merging the same copy twice reports no change the second time. Nothing here saves; the
 * setters and both Merge methods return true when the record changed, which tells the caller to
 * store it. Level lookups return pointers into the record's own vectors, so edits through them
 * change the record, and they last only until the vector is resized or replaced.
 */
#include "modules/liveops/data/live_ops_progress.h"

#include <algorithm>
#include <stdexcept>

namespace plumbay {

void LiveOpsProgressKeyValue::Describe(TypeBuilder<LiveOpsProgressKeyValue>& type) {
  type.Field("Key", &LiveOpsProgressKeyValue::Key).Field("Value", &LiveOpsProgressKeyValue::Value);
}

void LiveOpsRewardItem_v3::Describe(TypeBuilder<LiveOpsRewardItem_v3>& type) {
  type.Field("Id", &LiveOpsRewardItem_v3::Id)
      .Field("Type", &LiveOpsRewardItem_v3::Type)
      .Field("Data", &LiveOpsRewardItem_v3::Data);
}

void LiveOpsEventProgress::Describe(TypeBuilder<LiveOpsEventProgress>& type) {
  type.Field("EventId", &LiveOpsEventProgress::EventId)
      .Field("State", &LiveOpsEventProgress::State)
      .Field("Current", &LiveOpsEventProgress::Current)
      .Field("EventStage", &LiveOpsEventProgress::EventStage)
      .Field("StartTimeLong", &LiveOpsEventProgress::StartTimeLong)
      .Field("FinishTimeLong", &LiveOpsEventProgress::FinishTimeLong)
      .Field("ActualFinishTimeLong", &LiveOpsEventProgress::ActualFinishTimeLong)
      .Field("CustomValues", &LiveOpsEventProgress::CustomValues)
      .Field("NotSyncableCustomValues", &LiveOpsEventProgress::NotSyncableCustomValues)
      .Field("NotVisitedRewards", &LiveOpsEventProgress::NotVisitedRewards)
      .Field("CompletedOnBoardingSteps", &LiveOpsEventProgress::CompletedOnBoardingSteps)
      .Field("Segment", &LiveOpsEventProgress::Segment);
}

// Sets only the event id, as decimal text, so 42 becomes "42"; the other fields keep the defaults
// of the struct.
LiveOpsEventProgress LiveOpsEventProgress::GetStartProgress(std::int32_t eventId) {
  LiveOpsEventProgress progress;
  progress.EventId = std::to_string(eventId);
  return progress;
}

namespace {

// Get and Set refuse an empty key by throwing. Find does not check, so IsCustomValue merely
// searches for it.
void CheckKey(std::string_view key) {
  if (key.empty()) throw std::invalid_argument("key");
}

LiveOpsProgressKeyValue* Find(std::vector<LiveOpsProgressKeyValue>& values, std::string_view key) {
  const auto found = std::ranges::find(values, key, &LiveOpsProgressKeyValue::Key);
  return found == values.end() ? nullptr : &*found;
}

const LiveOpsProgressKeyValue* Find(const std::vector<LiveOpsProgressKeyValue>& values,
                                    std::string_view key) {
  // The cast is sound because the other overload only reads, and the result goes back to a pointer
  // to const.
  return Find(const_cast<std::vector<LiveOpsProgressKeyValue>&>(values), key);  // NOLINT: same search.
}

// True when the list changed. A key may be held with no value, which is not the same as a missing
// key: setting a new key to nullopt still adds a pair and returns true.
bool Set(std::vector<LiveOpsProgressKeyValue>& values, std::string_view key,
         std::optional<std::string> value) {
  CheckKey(key);
  if (LiveOpsProgressKeyValue* pair = Find(values, key)) {
    if (pair->Value == value) return false;
    pair->Value = std::move(value);
    return true;
  }
  values.push_back({std::string(key), std::move(value)});
  return true;
}

// The result tells whether the key exists. The output is overwritten either way and is nullopt
// both for a missing key and for a key held without a value, so only the result tells the two
// apart.
bool Get(const std::vector<LiveOpsProgressKeyValue>& values, std::string_view key,
         std::optional<std::string>& value) {
  CheckKey(key);
  const LiveOpsProgressKeyValue* pair = Find(values, key);
  value = pair ? pair->Value : std::nullopt;
  return pair != nullptr;
}

// Raises `mine` to `theirs` when lower; true when it did.
template <class T>
bool TakeHigher(T& mine, const T& theirs) {
  // Needs only operator<, and equal values count as no change: 3 against 5 becomes 5 and returns
  // true, 5 against 5 returns false. For enums the order of their values decides.
  if (!(mine < theirs)) return false;
  mine = theirs;
  return true;
}

}  // namespace

bool LiveOpsEventProgress::SetCustomValue(std::string_view key, std::optional<std::string> value) {
  return Set(CustomValues, key, std::move(value));
}

bool LiveOpsEventProgress::IsCustomValue(std::string_view key) const {
  return Find(CustomValues, key) != nullptr;
}

bool LiveOpsEventProgress::GetCustomValue(std::string_view key, std::optional<std::string>& value) const {
  return Get(CustomValues, key, value);
}

// Kept in a list of its own because Merge copies missing pairs from CustomValues only.
bool LiveOpsEventProgress::SetNonSyncableCustomValue(std::string_view key, std::optional<std::string> value) {
  return Set(NotSyncableCustomValues, key, std::move(value));
}

bool LiveOpsEventProgress::GetNonSyncableCustomValue(std::string_view key,
                                                     std::optional<std::string>& value) const {
  return Get(NotSyncableCustomValues, key, value);
}

// Before the event has started here, any copy is welcome, and Merge then takes over its segment.
// From Started on, the segments must be equal, so progress made in one segment is not mixed into
// another.
bool LiveOpsEventProgress::IsNeedToMerge(const LiveOpsEventProgress* sync) const {
  return sync && (State < LiveOpsEventState::Started || Segment == sync->Segment);
}

// Does not ask IsNeedToMerge itself; the caller has to do so first. EventId, Current,
// ActualFinishTimeLong and the non-syncable values stay as they are here.
bool LiveOpsEventProgress::Merge(const LiveOpsEventProgress* sync) {
  if (!sync) return false;
  bool changed = TakeHigher(State, sync->State);
  if (Segment != sync->Segment) {
    Segment = sync->Segment;
    changed = true;
  }
  // Our value wins for a key both sides have: a=1 here with a=2 and b=3 there gives a=1 and b=3.
  for (const LiveOpsProgressKeyValue& pair : sync->CustomValues) {
    if (Find(CustomValues, pair.Key)) continue;
    CustomValues.push_back(pair);
    changed = true;
  }
  // The |= always evaluates the right side. Writing changed || TakeHigher(...) would skip the
  // raise once something had changed.
  changed |= TakeHigher(StartTimeLong, sync->StartTimeLong);
  // The unvisited rewards go with the stage, so they are replaced only when the other copy is
  // further on: stage 2 here and 3 there takes both, while equal stages keep our list.
  if (TakeHigher(EventStage, sync->EventStage)) {
    NotVisitedRewards = sync->NotVisitedRewards;
    changed = true;
  }
  changed |= TakeHigher(FinishTimeLong, sync->FinishTimeLong);
  // The longer list replaces ours as a whole; the two are not joined. Two steps here and three
  // there leaves exactly their three.
  if (sync->CompletedOnBoardingSteps.size() > CompletedOnBoardingSteps.size()) {
    CompletedOnBoardingSteps = sync->CompletedOnBoardingSteps;
    changed = true;
  }
  return changed;
}

void LiveOpsLevel::Describe(TypeBuilder<LiveOpsLevel>& type) {
  type.Field("Stage", &LiveOpsLevel::Stage)
      .Field("Difficulty", &LiveOpsLevel::Difficulty)
      .Field("LevelNum", &LiveOpsLevel::LevelNum)
      .Field("State", &LiveOpsLevel::State)
      .Field("Progress", &LiveOpsLevel::Progress)
      .Field("LevelId", &LiveOpsLevel::LevelId)
      .Field("ProgressData", &LiveOpsLevel::ProgressData);
}

// The caller supplies the level number; State, Progress and ProgressData keep their defaults.
LiveOpsLevel LiveOpsLevel::FromSequence(const LiveOpsSequenceLevel& level, std::int32_t levelNum) {
  LiveOpsLevel made;
  made.Stage = level.S;
  made.Difficulty = level.D;
  made.LevelNum = levelNum;
  made.LevelId = level.Id;
  return made;
}

void LiveOpsStageBasedProgress::Describe(TypeBuilder<LiveOpsStageBasedProgress>& type) {
  type.Field("Version", &LiveOpsStageBasedProgress::Version)
      .Field("Levels", &LiveOpsStageBasedProgress::Levels)
      .Field("Rewards", &LiveOpsStageBasedProgress::Rewards);
}

// Levels are matched by LevelId, and ours set the list: a level only the other side has is not
// added. If either list is absent, nothing changes and the result is false.
bool LiveOpsStageBasedProgress::Merge(const LiveOpsStageBasedProgress* other) {
  if (!other || !Levels || !other->Levels) return false;
  bool changed = false;
  for (LiveOpsLevel& level : *Levels) {
    const auto theirs = std::ranges::find(*other->Levels, level.LevelId, &LiveOpsLevel::LevelId);
    if (theirs == other->Levels->end()) continue;
    if (TakeHigher(level.State, theirs->State)) {
      // A level completed on the other side counts as full here, even if its own Progress there
      // says 0.8.
      if (level.State == LiveOpsLevelState::Complete) level.Progress = 1;
      changed = true;
    }
    // Progress is compared even when the states are equal: 0.2 here and 0.6 there gives 0.6.
    changed |= TakeHigher(level.Progress, theirs->Progress);
  }
  if (!changed) return false;
  // Completing levels by merging can leave the next one locked. With level 1 unlocked and level 2
  // locked here, and level 1 complete there, level 2 would stay locked with nothing open to play,
  // so it is unlocked now. When all are complete there is no first one and nothing is done.
  if (LiveOpsLevel* first = GetFirstIncompleteLevel(); first && first->State == LiveOpsLevelState::Locked) {
    first->State = LiveOpsLevelState::Unlocked;
  }
  return true;
}

// Stages count from 0, so the highest one plus 1 is the count: levels in stages 0, 0 and 2 give 3.
// Without a level list the result is 0.
int LiveOpsStageBasedProgress::GetStagesCount() const {
  if (!Levels) return 0;
  int largest = 0;
  for (const LiveOpsLevel& level : *Levels) largest = std::max(largest, level.Stage);
  return largest + 1;
}

// -1 means there is no level list, and must not be read as 0, which means every level is complete.
int LiveOpsStageBasedProgress::GetIncompleteCount() const {
  if (!Levels) return -1;
  return static_cast<int>(std::ranges::count_if(
      *Levels, [](const LiveOpsLevel& level) { return level.State != LiveOpsLevelState::Complete; }));
}

// A stage that has no levels gives 0, just like a finished one.
int LiveOpsStageBasedProgress::GetIncompleteCount(int stage) const {
  if (!Levels) return -1;
  return static_cast<int>(std::ranges::count_if(*Levels, [&](const LiveOpsLevel& level) {
    return level.Stage == stage && level.State != LiveOpsLevelState::Complete;
  }));
}

LiveOpsLevel* LiveOpsStageBasedProgress::GetLevel(std::string_view levelId) {
  if (!Levels) return nullptr;
  const auto found = std::ranges::find(*Levels, levelId, &LiveOpsLevel::LevelId);
  return found == Levels->end() ? nullptr : &*found;
}

// Returns copies, so changing them does not touch the record. No value means no level list; an
// empty vector means none of the levels are in this stage.
std::optional<std::vector<LiveOpsLevel>> LiveOpsStageBasedProgress::GetLevels(int stage) const {
  if (!Levels) return std::nullopt;
  std::vector<LiveOpsLevel> levels;
  std::ranges::copy_if(*Levels, std::back_inserter(levels),
                       [&](const LiveOpsLevel& level) { return level.Stage == stage; });
  return levels;
}

// First in list order, whatever the LevelNum, so the unlocking in Merge relies on the list being
// in playing order.
LiveOpsLevel* LiveOpsStageBasedProgress::GetFirstIncompleteLevel() {
  if (!Levels) return nullptr;
  const auto found = std::ranges::find_if(
      *Levels, [](const LiveOpsLevel& level) { return level.State != LiveOpsLevelState::Complete; });
  return found == Levels->end() ? nullptr : &*found;
}

// Searches from the end, so earlier incomplete levels do not matter: complete, unlocked, complete
// gives the third.
LiveOpsLevel* LiveOpsStageBasedProgress::GetLastCompleteLevel() {
  if (!Levels) return nullptr;
  for (auto level = Levels->rbegin(); level != Levels->rend(); ++level) {
    if (level->State == LiveOpsLevelState::Complete) return &*level;
  }
  return nullptr;
}

// Gives level numbers in the order of the rewards, and an empty list when there are no rewards.
std::vector<std::int32_t> LiveOpsStageBasedProgress::GetLevelsWithAward() const {
  std::vector<std::int32_t> levels;
  if (!Rewards) return levels;
  for (const LiveOpsSequenceReward& reward : *Rewards) {
    if (reward.type == LiveOpsSequenceReward::Award) levels.push_back(reward.level);
  }
  return levels;
}

// Also puts complete levels at exactly 1, so afterwards each Progress follows from the state
// alone.
void LiveOpsStageBasedProgress::ResetProgressForIncompleteLevels() {
  if (!Levels) return;
  for (LiveOpsLevel& level : *Levels)
    level.Progress = level.State == LiveOpsLevelState::Complete ? 1.0F : 0.0F;
}

void LiveOpsFinishedEvent::Describe(TypeBuilder<LiveOpsFinishedEvent>& type) {
  type.Field("Id", &LiveOpsFinishedEvent::Id)
      .Field("FinishedTimeLong", &LiveOpsFinishedEvent::FinishedTimeLong)
      .Field("State", &LiveOpsFinishedEvent::State);
}

void LiveOpsCommonProgress::Describe(TypeBuilder<LiveOpsCommonProgress>& type) {
  type.Field("InstallDateLong", &LiveOpsCommonProgress::InstallDateLong)
      .Field("UpdateModuleDateLong", &LiveOpsCommonProgress::UpdateModuleDateLong)
      .Field("AppVersion", &LiveOpsCommonProgress::AppVersion)
      .Field("ModuleVersion", &LiveOpsCommonProgress::ModuleVersion)
      .Field("InstallModuleVersion", &LiveOpsCommonProgress::InstallModuleVersion)
      .Field("CurrentEventId", &LiveOpsCommonProgress::CurrentEventId)
      .Field("FinishedEvents", &LiveOpsCommonProgress::FinishedEvents)
      .Field("FinishedTutorials", &LiveOpsCommonProgress::FinishedTutorials)
      .Field("IsOldUser", &LiveOpsCommonProgress::IsOldUser)
      .Field("StartEventState", &LiveOpsCommonProgress::StartEventState);
}

LiveOpsCommonProgress LiveOpsCommonProgress::ForNewInstallation(std::string appVersion,
                                                                std::string moduleVersion,
                                                                std::int64_t installDateLong) {
  LiveOpsCommonProgress progress;
  progress.AppVersion = std::move(appVersion);
  // The version is copied here before the next line moves it away; the other way round this field
  // would get a moved-from string.
  progress.InstallModuleVersion = moduleVersion;
  progress.ModuleVersion = std::move(moduleVersion);
  progress.InstallDateLong = installDateLong;
  progress.UpdateModuleDateLong = installDateLong;
  return progress;
}

// Returns the entry rather than a flag, so its state and time can be read; null means the event is
// not over. If an id appears twice, the earlier entry is the one found.
const LiveOpsFinishedEvent* LiveOpsCommonProgress::IsEventFinished(std::int32_t id) const {
  const auto found = std::ranges::find(FinishedEvents, id, &LiveOpsFinishedEvent::Id);
  return found == FinishedEvents.end() ? nullptr : &*found;
}

}  // namespace plumbay
