/*
 * Builds and sends the live-ops analytics events, and keeps a saved record of the last state of
 * each live event. Senders that concern one live event start from Create, which fills the shared
 * parameters, and finish with Send. The record sits in one shared State: Initialize loads it,
 * while ConfigUpdated, OnEventStarted and LiveOpsState change it and save it when something
 * changed. Initialize replaces the whole record, so it has to run before those three, or what they
 * stored earlier is dropped.
 */
#include "modules/liveops/analytics/live_ops_analytics.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/global.h"
#include "engine/base/strings.h"
#include "modules/core/data/data_provider.h"
#include "modules/liveops/data/live_ops_stored_record.h"
#include "modules/liveops/integration/live_ops_constants.h"
#include "modules/liveops/utils/live_ops_time.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay::LiveOpsAnalytics {

// Each name is a string of its own, so renaming a member in C++ leaves the registered name as it
// was; the two have to be kept in step by hand where that matters.
void LiveOpsStateEventData::Describe(TypeBuilder<LiveOpsStateEventData>& type) {
  type.Field("Uid", &LiveOpsStateEventData::Uid)
      .Field("State", &LiveOpsStateEventData::State)
      .Field("SegmentId", &LiveOpsStateEventData::SegmentId)
      .Field("FinishDate", &LiveOpsStateEventData::FinishDate)
      .Field("IsStartEvent", &LiveOpsStateEventData::IsStartEvent)
      .Field("AnalyticsId", &LiveOpsStateEventData::AnalyticsId)
      .Field("IsUpdated", &LiveOpsStateEventData::IsUpdated);
}

void LiveOpsStateData::Describe(TypeBuilder<LiveOpsStateData>& type) {
  type.Field("Events", &LiveOpsStateData::Events);
}

namespace {

// Only `data` is written by Save. The last level lives in memory alone, so after a restart it is
// an empty id and -1 until a level starts.
struct State {
  std::shared_ptr<IDataProvider> store;
  LiveOpsStateData data;
  std::string lastLevelId;
  int lastLevelNum = -1;
};

State& Shared() { return Global<State>(); }

// Writes the whole record, not a single entry. Without a store it does nothing, and the states
// then last only as long as the process.
void Save() {
  if (Shared().store) Shared().store->SetValue(StateKey, Shared().data);
}

// Gives the first entry with this uid, or null. The pointer goes straight into the vector, so a
// push_back may leave it dangling: use it at once and look the entry up again after adding one.
LiveOpsStateEventData* Find(int uid) {
  auto& events = Shared().data.Events;
  const auto found = std::ranges::find(events, uid, &LiveOpsStateEventData::Uid);
  return found == events.end() ? nullptr : &*found;
}

TovanikAnalytics Create(std::string_view name, std::string_view analyticsId, int uid) {
  return TovanikAnalytics::Create(name)
      .AddParam("id", analyticsId)
      .AddParam("uid", uid)
      .AddParam("module_ver", LiveOpsConstants::Version);
}

}  // namespace

// A null store is allowed and gives an empty record, as does a record that yields no value.
// Calling this again discards the states held in memory in favour of the stored ones; the last
// level is not touched.
void Initialize(std::shared_ptr<IDataProvider> dataProvider) {
  Shared().store = std::move(dataProvider);
  Shared().data = Shared().store ? ReadLiveOpsRecord<LiveOpsStateData>(*Shared().store, std::string(StateKey))
                                       .value_or(LiveOpsStateData{})
                                 : LiveOpsStateData{};
}

const LiveOpsStateData& States() { return Shared().data; }

void LiveOpsStarted(std::string_view analyticsId, int uid, LiveOpsEventType type, int segmentId) {
  Create("liveops_start", analyticsId, uid).AddParam("type", type).AddParam("segment_id", segmentId).Send();
}

// Only completes an entry that already exists; an unknown uid is ignored, not added. Entries are
// created by ConfigUpdated or LiveOpsState.
void OnEventStarted(int uid, std::int64_t finishTimeLong, int segmentId) {
  LiveOpsStateEventData* state = Find(uid);
  if (!state) return;
  bool changed = false;
  // Zero means that no finish is known yet, and the first known one is kept. If ConfigUpdated
  // already worked it out from the start date and duration, the time passed here is ignored.
  if (state->FinishDate == 0) {
    state->FinishDate = finishTimeLong;
    changed = true;
  }
  if (state->SegmentId != segmentId) {
    state->SegmentId = segmentId;
    changed = true;
  }
  if (changed) Save();
}

void LiveopsFinish(std::string_view analyticsId, int uid, LiveOpsEventType type, FinishReason reason,
                   int stage, int segmentId) {
  Create("liveops_finish", analyticsId, uid)
      .AddParam("type", type)
      .AddParam("reason", reason)
      .AddParam("stage", stage)
      .AddParam("segment_id", segmentId)
      .Send();
}

void LiveOpsOnBoarding(std::string_view analyticsId, int uid, std::string_view step, int totalStep,
                       int segmentId) {
  // Held in a variable rather than sent in one chain, because one parameter is added conditionally
  // before Send.
  TovanikAnalytics event = Create("liveops_onboarding", analyticsId, uid);
  event.AddParam("step", step).AddParam("total_steps", totalStep);
  if (segmentId != -1) event.AddParam("segment_id", segmentId);
  event.Send();
}

void LiveOpsLevelStart(std::string_view analyticsId, int uid, int levelNum, std::string_view levelId,
                       int levelDifficulty, LevelLocation location, int segmentId) {
  Create("liveops_level_start", analyticsId, uid)
      .AddParam("level_num", levelNum)
      .AddParam("level_id", levelId)
      .AddParam("difficulty_level", levelDifficulty)
      .AddParam("segment_id", segmentId)
      .AddParam("loc", Format("{0},{1}", location.x, location.y))
      .Send();
  // Copied into a string of its own, since the view's characters may not outlive the call.
  Shared().lastLevelId = std::string(levelId);
  Shared().lastLevelNum = levelNum;
}

void LiveOpsLevelFinish(std::string_view analyticsId, int uid, int levelNum, std::string_view levelId,
                        int levelDifficulty, int time1s, const UsedBoosters& usedBoosters,
                        LevelLocation location, int segmentId) {
  Create("liveops_level_finish", analyticsId, uid)
      .AddParam("level_num", levelNum)
      .AddParam("level_id", levelId)
      .AddParam("difficulty_level", levelDifficulty)
      .AddParam("time_1s", time1s)
      .AddParam("loc", Format("{0},{1}", location.x, location.y))
      .AddParam("boosters", FormatToString(usedBoosters))
      .AddParam("segment_id", segmentId)
      .Send();
}

void LiveOpsLevelLose(std::string_view analyticsId, int uid, int levelNum, std::string_view levelId,
                      int levelDifficulty, int time1s, int segmentId) {
  Create("liveops_level_lose", analyticsId, uid)
      .AddParam("level_num", levelNum)
      .AddParam("level_id", levelId)
      .AddParam("difficulty_level", levelDifficulty)
      .AddParam("time_1s", time1s)
      .AddParam("segment_id", segmentId)
      .Send();
}

void LiveopsPopupOpen(std::string_view analyticsId, int uid, PopupType type, OpenPlacement placement,
                      int segmentId) {
  Create("liveops_popup_open", analyticsId, uid)
      .AddParam("type", NameOf(type))
      .AddParam("placement", NameOf(placement))
      .AddParam("segment_id", segmentId)
      .Send();
}

void LiveopsPopupClose(std::string_view analyticsId, int uid, PopupType type, CloseAction action,
                       int segmentId) {
  Create("liveops_popup_close", analyticsId, uid)
      .AddParam("type", NameOf(type))
      .AddParam("action", NameOf(action))
      .AddParam("segment_id", segmentId)
      .Send();
}

void LiveopsShowBanner(std::string_view analyticsId, int uid, int segmentId, bool ready,
                       std::string_view bannerType) {
  Create("liveops_show_banner", analyticsId, uid)
      .AddParam("segment_id", segmentId)
      .AddParam("state", ready ? "ready" : "loading")
      .AddParam("type", bannerType)
      .Send();
}

void LiveopsShowLoading(std::string_view analyticsId, int uid) {
  Create("liveops_show_loading", analyticsId, uid).Send();
}

// The parameters are passed on in a different order: the reason goes before the version, the
// subject and message after it. All four are string views, so a swapped pair would still compile.
void LiveOpsHandledException(std::string_view source, std::string_view subject, std::string_view message,
                             std::string_view reason) {
  TovanikAnalytics::HandledException("liveops", source, reason, LiveOpsConstants::Version, subject, message);
}

// The record's key is sent as the subject and the error text as the message.
void UnreadableRecord(const std::string& key, const std::string& error) {
  LiveOpsHandledException("data_provider", key, error, NameOf(HandledExceptionReason::parse_error));
}

// A reference into the shared state, so the next LiveOpsLevelStart changes what it reads. Copy it
// if the old id is still needed afterwards.
const std::string& LastLevelId() { return Shared().lastLevelId; }
int LastLevelNum() { return Shared().lastLevelNum; }

// Absent boosters and an empty collection both give an empty string. The pairs follow the
// collection's own order.
std::string FormatToString(const UsedBoosters& usedBoosters) {
  std::vector<std::string> items;
  if (usedBoosters) {
    for (const auto& [key, value] : *usedBoosters) items.push_back(key + ":" + value);
  }
  return Join(items, ",");
}

void LiveOpsStageFinish(std::string_view analyticsId, int uid, int stageIndex, int segmentId) {
  Create("liveops_stage_finish", analyticsId, uid)
      .AddParam("stage", stageIndex + 1)
      .AddParam("segment_id", segmentId)
      .Send();
}

std::string RewardsMessage(const std::vector<LiveOpsRewardItem_v3>& rewards) {
  std::string message;
  for (const LiveOpsRewardItem_v3& reward : rewards) {
    // A medal is identified by its Id, while the other types report Data. The Id is widened so
    // that both arms of the choice have the same type.
    const std::int64_t amount =
        reward.Type == LiveOpsRewardType::Medal ? std::int64_t{reward.Id} : reward.Data;
    message += Format("{0}:{1},", std::string(NameOf(reward.Type)), amount);
  }
  // Each reward leaves a comma behind it, so "Hint:3,Medal:77," loses its last character. The
  // check matters because pop_back on an empty string is undefined.
  if (!message.empty()) message.pop_back();
  return message;
}

void LiveOpsApplyRewards(std::string_view analyticsId, int uid,
                         const std::vector<LiveOpsRewardItem_v3>& rewards) {
  Create("liveops_get_reward", analyticsId, uid).AddParam("message", RewardsMessage(rewards)).Send();
}

void LiveopsSegmentChanged(std::string_view analyticsId, int uid, std::string_view levelPackUrl,
                           int segmentFrom) {
  Create("liveops_segment_changed", analyticsId, uid)
      .AddParam("url", levelPackUrl)
      .AddParam("segment_id", segmentFrom)
      .Send();
}

namespace {
// Only the event; the stored state stays.
void SendLiveOpsState(std::string_view analyticsId, int uid, AnalyticsEventState state, int segmentId,
                      std::string_view message) {
  // Cuts the name after its first underscore: "state_completed" is sent as "completed". A name
  // without one would go out whole, since npos + 1 wraps to 0.
  const std::string_view name = NameOf(state);
  TovanikAnalytics sent = Create("liveops_state", analyticsId, uid);
  sent.AddParam("state", name.substr(name.find('_') + 1)).AddParam("segment_id", segmentId);
  if (!message.empty()) sent.AddParam("message", message);
  sent.Send();
}
}  // namespace

// Works in two passes: the first marks the records found in the configuration and adds new ones,
// the second handles the records left unmarked. The second pass is skipped for a cached
// configuration, so absence from the cache never counts as an event being withdrawn.
void ConfigUpdated(const LiveOpsConfig& config, bool fromCache, int currentEventId) {
  using enum AnalyticsEventState;
  auto& events = Shared().data.Events;
  bool changed = false;
  // The marks are saved with the record, so those of an earlier configuration have to be cleared
  // before matching starts.
  for (LiveOpsStateEventData& event : events) event.IsUpdated = false;
  // A configuration without content counts as an empty list. If it did not come from the cache,
  // every stored event is then treated as having left.
  for (const auto& entry : config.content.value_or(std::vector<std::shared_ptr<LiveOpsEventConfig>>{})) {
    if (!entry) continue;
    // Looks among the entries added in this same loop too, so an id listed twice is added and
    // reported as new only once.
    if (LiveOpsStateEventData* known = Find(entry->id)) {
      known->IsUpdated = true;
      continue;
    }
    LiveOpsStateEventData made;
    made.Uid = entry->id;
    made.AnalyticsId = entry->analytics_id;
    made.IsStartEvent = entry->start_event;
    made.IsUpdated = true;
    // The duration is in seconds: a start at 12:00 with 3600 gives a finish at 13:00. Without a
    // start date FinishDate stays 0, which lets OnEventStarted fill it in later.
    if (const std::optional<DateTime> start = entry->GetStartDate()) {
      made.FinishDate = LiveOpsTimeManager::ToLiveOpsLong(start->AddSeconds(entry->duration));
    }
    events.push_back(made);
    changed = true;
    // `made` can still be read here because push_back copied it; moving it in would leave its
    // AnalyticsId unspecified.
    SendLiveOpsState(made.AnalyticsId, made.Uid, state_new, 0, {});
  }
  if (!fromCache) {
    // Read once, so that all events are judged against the same moment.
    const DateTime now = LiveOpsTimeManager::Now();
    for (LiveOpsStateEventData& event : events) {
      // An event already marked as disappeared is passed over, which keeps its departure from
      // being reported again with each new configuration.
      if (event.IsUpdated || event.State == state_disappeared) continue;
      changed = true;
      if (event.FinishDate <= 0) {
        SendLiveOpsState(event.AnalyticsId, event.Uid, event.State, event.SegmentId, "unpublished");
        continue;
      }
      const bool over = LiveOpsTimeManager::FromLiveopsLong(event.FinishDate) < now;
      // The current event gets no catch-up reports of its end here, even when its time is over; it
      // goes straight to the disappeared state.
      if (over && event.Uid != currentEventId) {
        if (event.State == state_active) {
          SendLiveOpsState(event.AnalyticsId, event.Uid, state_completed, event.SegmentId, "time");
          event.State = state_completed;
        }
        // Tested after the step above, not as its alternative, so an active event passes through
        // both. One that ran out while active sends completed ("time"), finished ("hidden") and
        // then disappeared ("completed").
        if (event.State == state_completed) {
          SendLiveOpsState(event.AnalyticsId, event.Uid, state_finished, event.SegmentId, "hidden");
        }
      }
      event.State = state_disappeared;
      SendLiveOpsState(event.AnalyticsId, event.Uid, state_disappeared, event.SegmentId,
                       over ? "completed" : "unpublished");
    }
  }
  // One write covers all the changes of both passes.
  if (changed) Save();
}

void LiveOpsState(std::string_view analyticsId, int uid, AnalyticsEventState state, int segmentId,
                  std::string_view message) {
  if (LiveOpsStateEventData* stored = Find(uid)) {
    // The enum's numbers rise along an event's life, so the stored state only moves forward: with
    // 30 stored, a report of 20 leaves it alone. A new state inserted into the enum needs a number
    // that fits this order.
    if (stored->State < state) {
      stored->State = state;
      stored->SegmentId = segmentId;
      Save();
    } else if (stored->SegmentId != segmentId) {
      stored->SegmentId = segmentId;
      Save();
    }
  } else {
    LiveOpsStateEventData made;
    made.Uid = uid;
    made.AnalyticsId = analyticsId;
    made.State = state;
    made.SegmentId = segmentId;
    Shared().data.Events.push_back(std::move(made));
    Save();
  }
  // Find cannot give null here, since both branches leave an entry for this uid. It is looked up
  // afresh because the push_back may have moved the entries.
  SendLiveOpsState(analyticsId, uid, state, Find(uid)->SegmentId, message);
}

void LiveopsDownloadError(std::string_view analyticsId, int uid, FailReason reason, std::string_view message,
                          float time1s) {
  Create("liveops_download_error", analyticsId, uid)
      .AddParam("reason", reason)
      .AddParam("time_1s", time1s)
      .AddParam("message", message)
      .Send();
}

void LiveopsPackageDownloadSuccess(std::string_view analyticsId, int uid, int time1s,
                                   std::int64_t diskSpaceMb, std::string_view url, std::string_view category,
                                   bool isUpdate) {
  Create("liveops_package_download_success", analyticsId, uid)
      .AddParam("time_1s", time1s)
      .AddParam("disk_space", diskSpaceMb)
      .AddParam("url", url)
      .AddParam("category", category)
      .AddParam("update", isUpdate)
      .Send();
}

void LiveopsDownloadSuccess(std::string_view analyticsId, int uid, int time1s, std::int64_t diskSpaceBytes) {
  constexpr std::int64_t BytesPerMiB = 1048576;
  // Whole-number division drops the rest: 5000000 bytes are sent as 4.
  // LiveopsPackageDownloadSuccess does no such conversion, so its caller passes the converted
  // figure.
  Create("liveops_download_success", analyticsId, uid)
      .AddParam("time_1s", time1s)
      .AddParam("disk_space", diskSpaceBytes / BytesPerMiB)
      .Send();
}

void LiveopsValidationError(std::string_view analyticsId, int uid, int reason, std::string_view message) {
  Create("liveops_validation_error", analyticsId, uid)
      .AddParam("reason", reason)
      .AddParam("message", message)
      .Send();
}

// Shorthand with the source, reason and subject fixed; only the message varies.
void LiveOpsHandledException(std::string_view message) {
  TovanikAnalytics::HandledException("liveops", "config", "no_data", LiveOpsConstants::Version, "reward",
                                     message);
}

// Does not go through Create, because a link comes with no analytics id or uid; the module version
// is therefore added by hand.
void LiveopsDeeplink(std::string_view url, bool isOpen) {
  TovanikAnalytics::Create("liveops_deeplink")
      .AddParam("url", url)
      .AddParam("result", isOpen ? 1 : 0)
      .AddParam("module_ver", LiveOpsConstants::Version)
      .Send();
}

}  // namespace plumbay::LiveOpsAnalytics
