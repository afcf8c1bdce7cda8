/*
 * Turns a downloaded levels pack into a stored record of levels and moves that record on as levels
 * are played or synchronised. TryValidateLevelPack reads the sequence that Initialize later takes;
 * Initialize then loads, creates or updates the record and builds the per-stage index that the
 * stage queries need. SetLevelProgress changes a level, moves the parent's EventStage when a stage
 * is done and has the parent apply rewards. The level record and the parent's progress are
 * separate state: Save writes only the former, so SetLevelProgress returns whether the caller
 * still has the latter to deal with.
 */
#include "modules/liveops/event/stage_based_event.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/format.h"
#include "modules/liveops/analytics/live_ops_analytics.h"
#include "modules/liveops/event/live_ops_event.h"
#include "modules/liveops/utils/live_ops_values.h"

namespace plumbay {

namespace {
using enum LiveOpsLevelState;

// Gives 0 when the event's config names no level pack.
int LevelPackId(const LiveOpsEvent& event) {
  return event.Config().level_pack ? event.Config().level_pack->id : 0;
}
}  // namespace

template <class Record>
std::shared_ptr<LiveOpsStageBasedProgress> StageBasedEventOf<Record>::GetSavedProgress(
    const ILiveOpsProgressCollection& from) {
  return from.GetProgress<Record>(_parent.Id());
}

// The record goes in as its concrete type, since the collection is addressed by type and event id.
// A record of another type is silently not stored.
template <class Record>
void StageBasedEventOf<Record>::SaveEventProgress(const LiveOpsStageBasedProgress& record) {
  if (const auto* typed = dynamic_cast<const Record*>(&record)) {
    _data->ProgressCollection->SetProgress(_parent.Id(), *typed);
  }
}

// The template's bodies live in this source file, so each record type in use needs its own
// instantiation here; without it the classes built on it fail to link.
template class StageBasedEventOf<MapProgress>;
template class StageBasedEventOf<LiveOpsPostcardLevelsProgress>;

void LiveOpsStageBasedEvent::Save() {
  if (_levelsProgress) SaveEventProgress(*_levelsProgress);
}

// Truncates, so 100 appears only when nothing is incomplete: 7 levels with 2 incomplete give 500 /
// 7 = 71.4, hence 71, and 199 of 200 give 99.
int LiveOpsStageBasedEvent::CompletePercent() const {
  if (!_isInitialized || !_levelsProgress || !_levelsProgress->Levels || _levelsProgress->Levels->empty()) {
    return 0;
  }
  const double count = static_cast<double>(_levelsProgress->Levels->size());
  return static_cast<int>((count - _levelsProgress->GetIncompleteCount()) * 100 / count);
}

int LiveOpsStageBasedEvent::IncompleteLevels() const {
  return _levelsProgress ? _levelsProgress->GetIncompleteCount() : -1;
}

// Before Initialize there are no stages, so the range check also keeps the missing record from
// being dereferenced. The result holds copies, taken from the record as it is now.
std::optional<std::vector<LiveOpsLevel>> LiveOpsStageBasedEvent::GetLevels(int stage) const {
  if (stage < 0 || stage >= StagesCount()) return std::nullopt;
  std::vector<LiveOpsLevel> levels;
  for (const std::size_t index : _stages[static_cast<std::size_t>(stage)]) {
    levels.push_back(_levelsProgress->Levels->at(index));
  }
  return levels;
}

// Counts levels of stages 0 up to and including the given one. With stages of 3, 4 and 5 levels, 1
// gives 7, -1 gives 0 and 9 gives 12.
int LiveOpsStageBasedEvent::GetLevelsSum(int includeStages) const {
  int sum = 0;
  for (int stage = 0; stage <= includeStages && stage < StagesCount(); ++stage) {
    sum += static_cast<int>(_stages[static_cast<std::size_t>(stage)].size());
  }
  return sum;
}

bool LiveOpsStageBasedEvent::CheckWinCondition() const {
  return _levelsProgress && _levelsProgress->Levels &&
         std::ranges::all_of(*_levelsProgress->Levels,
                             [](const LiveOpsLevel& level) { return level.State == Complete; });
}

bool LiveOpsStageBasedEvent::IsLastChance() const {
  return !_parent.Progress()->IsCustomValue(LiveOpsEventProgress::LastLevel);
}

// Falls back to segment 0 when the asked one has no text, and newSegment tells which was used:
// asking for 3 in a pack that holds only 0 yields 0. Text that is present but does not parse fails
// at once, with no fallback.
std::optional<LiveOpsSequence> LiveOpsStageBasedEvent::GetSequenceData(int levelPackId, int segment,
                                                                       int& newSegment, std::string& error) {
  newSegment = segment;
  ILiveOpsLevelsSource& levels = *_data->ResourceManager;
  std::string text = levels.LoadZorString(levelPackId, LiveOpsResourceType::LevelsPack,
                                          LiveOpsSequence::ResourceName(segment));
  // Segment 0 is its own fallback, so it is not loaded a second time.
  if (text.empty() && segment != 0) {
    text =
        levels.LoadZorString(levelPackId, LiveOpsResourceType::LevelsPack, LiveOpsSequence::ResourceName(0));
    if (!text.empty()) newSegment = 0;
  }
  if (text.empty()) {
    error = Format("no_segment_{0}_and_{1}", segment, 0);
    return std::nullopt;
  }
  try {
    return FromJsonText<LiveOpsSequence>(text);
  } catch (const JsonError&) {
    error = "LiveOpsSequence_parsing";
    return std::nullopt;
  }
}

LevelPackCheck LiveOpsStageBasedEvent::TryValidateLevelPack(int segment) {
  LevelPackCheck check;
  std::optional<LiveOpsSequence> sequence =
      GetSequenceData(LevelPackId(_parent), segment, check.segment, check.error);
  if (!sequence) {
    // GetSequenceData leaves the asked segment here even when it fails, so it is cleared to keep a
    // failed check from naming a segment.
    check.segment = 0;
    return check;
  }
  if (!ValidateSequenceData(&*sequence)) {
    check.error = "LiveOpsSequence";
    check.segment = 0;
    return check;
  }
  check.ok = true;
  check.sequence = std::move(sequence);
  return check;
}

// Levels are numbered from 1 in sequence order. The sequence must have its levels, as value()
// throws otherwise.
std::shared_ptr<LiveOpsStageBasedProgress> LiveOpsStageBasedEvent::CreateNewStateBasedProgress(
    const LiveOpsSequence& sequence, const std::string& version) {
  std::shared_ptr<LiveOpsStageBasedProgress> record = NewRecord();
  record->Levels.emplace();
  const auto& levels = sequence.Levels.value();
  for (std::size_t index = 0; index < levels.size(); ++index) {
    record->Levels->push_back(
        LiveOpsLevel::FromSequence(levels[index], static_cast<std::int32_t>(index + 1)));
  }
  record->Rewards = sequence.Rewards;
  record->Version = version;
  return record;
}

std::shared_ptr<LiveOpsStageBasedProgress> MapGameEvent::CreateNewStateBasedProgress(
    const LiveOpsSequence& sequence, const std::string& version) {
  std::shared_ptr<LiveOpsStageBasedProgress> record =
      LiveOpsStageBasedEvent::CreateNewStateBasedProgress(sequence, version);
  // Starts at 1 so that the first level keeps its state and the map can be entered; the others
  // wait for SetLevelProgress to open them.
  for (std::size_t index = 1; index < record->Levels->size(); ++index)
    (*record->Levels)[index].State = Locked;
  return record;
}

// Matches levels by id, not position. If the record holds a (complete) and b, and the sequence now
// lists c and a, then c becomes number 1 with a fresh state, a becomes number 2 and stays
// complete, and b is dropped.
void LiveOpsStageBasedEvent::UpdateProgress(LiveOpsStageBasedProgress& record,
                                            const LiveOpsSequence& sequence, const std::string& version) {
  _data->Controller->OnSequenceUpdated(record, sequence);
  // Built apart from the record, because the old levels are still looked up there until the loop
  // ends.
  std::vector<LiveOpsLevel> levels;
  const auto& sequenceLevels = sequence.Levels.value();
  for (std::size_t index = 0; index < sequenceLevels.size(); ++index) {
    LiveOpsLevel level =
        LiveOpsLevel::FromSequence(sequenceLevels[index], static_cast<std::int32_t>(index + 1));
    // Levels that the update adds are open, on maps too.
    if (const LiveOpsLevel* old = record.GetLevel(level.LevelId)) {
      level.State = old->State;
      level.Progress = old->Progress;
      level.ProgressData = old->ProgressData;
    }
    levels.push_back(std::move(level));
  }
  record.Rewards = sequence.Rewards;
  record.Levels = std::move(levels);
  record.Version = version;
}

void LiveOpsStageBasedEvent::Initialize(const LiveOpsSequence& sequence) {
  _levelsProgress = GetSavedProgress(*_data->ProgressCollection);
  const std::string version =
      _data->ResourceManager->GetResourceVersion(LevelPackId(_parent), LiveOpsResourceType::LevelsPack);
  if (!_levelsProgress) {
    _levelsProgress = CreateNewStateBasedProgress(sequence, version);
    // Stored only when created or updated; a record with the pack's version is taken as it is.
    Save();
  } else if (_levelsProgress->Version != version) {
    UpdateProgress(*_levelsProgress, sequence, version);
    Save();
  }
  // Assigning replaces earlier lists, so a second call does not enter levels twice.
  _stages.assign(static_cast<std::size_t>(_levelsProgress->GetStagesCount()), {});
  if (_levelsProgress->Levels) {
    for (std::size_t index = 0; index < _levelsProgress->Levels->size(); ++index) {
      const int stage = (*_levelsProgress->Levels)[index].Stage;
      // Levels with a negative stage belong to no list, so GetLevels and GetLevelsSum leave them
      // out, though they still count in the record.
      if (stage >= 0) _stages[static_cast<std::size_t>(stage)].push_back(index);
    }
  }
  _isInitialized = true;
}

std::optional<std::vector<LiveOpsRewardItem_v3>> LiveOpsStageBasedEvent::GetAvailableRewards() {
  return GetAvailableRewards(_levelsProgress && _levelsProgress->Levels
                                 ? static_cast<int>(_levelsProgress->Levels->size()) - IncompleteLevels()
                                 : 0);
}

// Matches the count exactly: with rewards at 3 and 5, a count of 4 gives nothing. Nothing due
// gives no value, while due rewards that all get skipped give an empty list.
std::optional<std::vector<LiveOpsRewardItem_v3>> LiveOpsStageBasedEvent::GetAvailableRewards(
    int completeLevels) {
  if (!_levelsProgress || !_levelsProgress->Rewards) return std::nullopt;
  std::vector<const LiveOpsSequenceReward*> due;
  for (const LiveOpsSequenceReward& reward : *_levelsProgress->Rewards) {
    if (reward.level == completeLevels) due.push_back(&reward);
  }
  if (due.empty()) return std::nullopt;
  std::vector<LiveOpsRewardItem_v3> rewards;
  for (const LiveOpsSequenceReward* reward : due) {
    if (reward->type == LiveOpsSequenceReward::Award) {
      if (auto award = _parent.Awards().GetAwardAsReward(*reward)) rewards.push_back(*award);
    } else if (const auto type = LiveOpsValues::ParseEnumIgnoringCase<LiveOpsRewardType>(reward->type)) {
      rewards.push_back({0, *type, reward->value});
    }
    // Any other type is skipped; the log it would write is silent.
  }
  return rewards;
}

void LiveOpsStageBasedEvent::CompleteLevel(LiveOpsLevel& level) {
  LiveOpsEventProgress& record = *_parent.Progress();
  record.SetCustomValue(LiveOpsEventProgress::HasDoneLevels);
  // Set before the count below, so that this level no longer holds its stage open.
  level.State = Complete;
  if (_levelsProgress->GetIncompleteCount(level.Stage) == 0) {
    // Sent before EventStage moves on, so the report carries the stage being left.
    LiveOpsAnalytics::LiveOpsStageFinish(_parent.AnalyticsId(), _parent.Id(), record.EventStage,
                                         record.Segment);
    record.EventStage = level.Stage + 1;
  }
}

bool LiveOpsStageBasedEvent::SetLevelProgress(std::string_view levelId, float progress) {
  LiveOpsLevel* level = _levelsProgress ? _levelsProgress->GetLevel(levelId) : nullptr;
  if (!level) return false;
  progress = std::clamp(progress, 0.0F, 1.0F);
  // A repeated report ends here, so a level already at 1 is not completed or rewarded again.
  if (std::abs(progress - level->Progress) < Epsilon) return false;
  level->Progress = progress;
  bool storeParent = false;
  if (std::abs(progress - 1) < Epsilon) {
    CompleteLevel(*level);
    // True only when a level was completed and ApplyReward returned false.
    storeParent = !_parent.ApplyReward();
  } else {
    level->State = Played;
  }
  ProgressChanged(*level);
  Save();
  return storeParent;
}

bool MapGameEvent::SetLevelProgress(std::string_view levelId, float progress) {
  LiveOpsLevel* level = _levelsProgress ? _levelsProgress->GetLevel(levelId) : nullptr;
  if (!level) return false;
  // Tests the raw value ahead of the unchanged check, so replaying a finished level still sets the
  // mark.
  if (progress >= 1) _parent.Progress()->SetCustomValue(LiveOpsEventProgress::HasDoneLevels);
  progress = std::clamp(progress, 0.0F, 1.0F);
  if (std::abs(progress - level->Progress) < Epsilon) return false;
  level->Progress = progress;
  if (std::abs(progress - 1) >= Epsilon) {
    level->State = Played;
    Save();
    ProgressChanged(*level);
    return false;
  }
  CompleteLevel(*level);
  auto& levels = *_levelsProgress->Levels;
  // GetLevel points into this same vector, so the distance from its start is the level's index.
  const auto position = static_cast<std::size_t>(level - levels.data());
  // Only a locked next level opens: one already played or complete keeps its state.
  if (position + 1 < levels.size() && levels[position + 1].State == Locked) {
    levels[position + 1].State = Unlocked;
    ProgressChanged(levels[position + 1]);
  }
  const bool storeParent = !_parent.ApplyReward();
  // One save covers both the completed level and the one just opened.
  Save();
  ProgressChanged(levels[position]);
  return storeParent;
}

bool LiveOpsStageBasedEvent::OnMerge(const ILiveOpsProgressCollection& syncCollection,
                                     bool syncLevelsInProgress) {
  std::shared_ptr<LiveOpsStageBasedProgress> sync = GetSavedProgress(syncCollection);
  if (sync && !syncLevelsInProgress) sync->ResetProgressForIncompleteLevels();
  if (!_levelsProgress) _levelsProgress = GetSavedProgress(*_data->ProgressCollection);
  if (!_levelsProgress) {
    // Without a local record the synchronised one is stored but not adopted here; Initialize picks
    // it up from the collection.
    if (sync) SaveEventProgress(*sync);
    return false;
  }
  if (!_levelsProgress->Merge(sync.get())) return false;
  LiveOpsEventProgress& record = *_parent.Progress();
  const LiveOpsLevel* first = _levelsProgress->GetFirstIncompleteLevel();
  // When the merge completed the event there is no incomplete level: the stage after the last, as in play.
  const int stage = first ? first->Stage : _levelsProgress->Levels->back().Stage + 1;
  if (stage != record.EventStage) {
    record.EventStage = stage;
    // Runs after EventStage is set and only when the stage differs.
    _parent.ApplyReward();
  }
  Save();
  return true;
}

// The implementation keeps a reference to the event, which must therefore outlive it.
std::unique_ptr<ILiveOpsImplementation> MakeLiveOpsImplementation(
    LiveOpsEventType type, std::shared_ptr<const LiveOpsEventInitializationData> data, LiveOpsEvent& event) {
  switch (type) {
    case LiveOpsEventType::map:
      return std::make_unique<MapGameEvent>(std::move(data), event);
    case LiveOpsEventType::postcard:
      return std::make_unique<PostcardsGameEvent>(std::move(data), event);
  }
  throw std::out_of_range("type");
}

}  // namespace plumbay
