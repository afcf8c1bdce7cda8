// The sender of the live-ops analytics events, and the keeper of one reported state per event ever seen
// ("liveops_state_2.3"), so that a state is counted once however often it is reported. Every event but the
// handled exceptions opens with the event's analytics id, its id and the module version.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/base/type_table.h"
#include "modules/liveops/config/live_ops_config.h"
#include "modules/liveops/config/live_ops_enums.h"
#include "modules/liveops/data/live_ops_progress.h"
#include "modules/liveops/integration/live_ops_app_state_sender.h"

namespace plumbay {

class IDataProvider;

namespace LiveOpsAnalytics {

inline constexpr char StateKey[] = "liveops_state_2.3";

enum class FinishReason { win, timeout };
constexpr auto NamesOf(FinishReason) { return NamesInOrder<FinishReason>("win", "timeout"); }

enum class AnalyticsEventState {
  state_new = 1,
  state_wait = 10,
  state_active = 20,
  state_completed = 30,
  state_finished = 40,
  state_disappeared = 50
};
constexpr auto NamesOf(AnalyticsEventState) {
  using enum AnalyticsEventState;
  return std::to_array<EnumName<AnalyticsEventState>>({{state_new, "state_new"},
                                                       {state_wait, "state_wait"},
                                                       {state_active, "state_active"},
                                                       {state_completed, "state_completed"},
                                                       {state_finished, "state_finished"},
                                                       {state_disappeared, "state_disappeared"}});
}

enum class FailReason { server = 1, disk_space = 2, config_error = 3, content = 4, level_pack = 5 };
constexpr auto NamesOf(FailReason) {
  using enum FailReason;
  return std::to_array<EnumName<FailReason>>({{server, "server"},
                                              {disk_space, "disk_space"},
                                              {config_error, "config_error"},
                                              {content, "content"},
                                              {level_pack, "level_pack"}});
}

// Where a screen or popup was opened from, which popup it was, and how it was closed.
enum class OpenPlacement {
  none = 0,
  g_startscreen = 1,
  g_event_banner_active = 2,
  g_event_winscreen = 3,
  ge_screen = 4,
  g_event_gamescreen = 5,
  g_event_losescreen = 6,
  g_event_deeplink = 7
};
constexpr auto NamesOf(OpenPlacement) {
  return NamesInOrder<OpenPlacement>("none", "g_startscreen", "g_event_banner_active", "g_event_winscreen",
                                     "ge_screen", "g_event_gamescreen", "g_event_losescreen",
                                     "g_event_deeplink");
}

enum class PopupType {
  g_event_win = 0,
  g_event_time_over = 1,
  ge_screen = 2,
  g_event_reward = 3,
  g_event_no_connection = 4,
  g_event_smth_wrong = 5,
  g_event_full_storage = 6
};
constexpr auto NamesOf(PopupType) {
  return NamesInOrder<PopupType>("g_event_win", "g_event_time_over", "ge_screen", "g_event_reward",
                                 "g_event_no_connection", "g_event_smth_wrong", "g_event_full_storage");
}

enum class CloseAction { play, claim, continue_, ok, go_to_the_postcard, back, time_end, contact_us };
constexpr auto NamesOf(CloseAction) {
  return NamesInOrder<CloseAction>("play", "claim", "continue", "ok", "go_to_the_postcard", "back",
                                   "time_end", "contact_us");
}

struct LiveOpsStateEventData {
  std::int32_t Uid = 0;
  AnalyticsEventState State = AnalyticsEventState::state_new;
  std::int32_t SegmentId = -1;
  std::int64_t FinishDate = 0;
  bool IsStartEvent = false;
  std::string AnalyticsId;
  bool IsUpdated = false;

  static void Describe(TypeBuilder<LiveOpsStateEventData>& type);
};

struct LiveOpsStateData {
  std::vector<LiveOpsStateEventData> Events;

  static void Describe(TypeBuilder<LiveOpsStateData>& type);
};

// Loads the state record; without a store states are still sent, but not kept.
void Initialize(std::shared_ptr<IDataProvider> dataProvider);
const LiveOpsStateData& States();

void LiveOpsStarted(std::string_view analyticsId, int uid, LiveOpsEventType type, int segmentId);
// After "liveops_start": the planned finish and the segment go into the event's state.
void OnEventStarted(int uid, std::int64_t finishTimeLong, int segmentId);
void LiveopsFinish(std::string_view analyticsId, int uid, LiveOpsEventType type, FinishReason reason,
                   int stage, int segmentId);
// A level's place on its screen: column and row, counted from 1; (1, number) on a map.
using LevelLocation = glm::ivec2;

// "segment_id" is left out when -1.
void LiveOpsOnBoarding(std::string_view analyticsId, int uid, std::string_view step, int totalStep,
                       int segmentId);
// Remembers the level it reports, for the report of the level's end.
void LiveOpsLevelStart(std::string_view analyticsId, int uid, int levelNum, std::string_view levelId,
                       int levelDifficulty, LevelLocation location, int segmentId);
void LiveOpsLevelFinish(std::string_view analyticsId, int uid, int levelNum, std::string_view levelId,
                        int levelDifficulty, int time1s, const UsedBoosters& usedBoosters,
                        LevelLocation location, int segmentId);
void LiveOpsLevelLose(std::string_view analyticsId, int uid, int levelNum, std::string_view levelId,
                      int levelDifficulty, int time1s, int segmentId);
// "segment_id" is sent as given.
void LiveopsPopupOpen(std::string_view analyticsId, int uid, PopupType type, OpenPlacement placement,
                      int segmentId);
void LiveopsPopupClose(std::string_view analyticsId, int uid, PopupType type, CloseAction action,
                       int segmentId);
// `bannerType` empty when the game names none.
void LiveopsShowBanner(std::string_view analyticsId, int uid, int segmentId, bool ready,
                       std::string_view bannerType);
void LiveopsShowLoading(std::string_view analyticsId, int uid);
// A handled failure of the module's own source, reason and subject.
void LiveOpsHandledException(std::string_view source, std::string_view subject, std::string_view message,
                             std::string_view reason);
// A stored record under `key` did not read.
void UnreadableRecord(const std::string& key, const std::string& error);
const std::string& LastLevelId();
int LastLevelNum();
// "key:value,key:value"; empty for none.
std::string FormatToString(const UsedBoosters& usedBoosters);

// The stage is sent counted from 1.
void LiveOpsStageFinish(std::string_view analyticsId, int uid, int stageIndex, int segmentId);
void LiveOpsApplyRewards(std::string_view analyticsId, int uid,
                         const std::vector<LiveOpsRewardItem_v3>& rewards);
void LiveopsSegmentChanged(std::string_view analyticsId, int uid, std::string_view levelPackUrl,
                           int segmentFrom);
void LiveOpsState(std::string_view analyticsId, int uid, AnalyticsEventState state, int segmentId,
                  std::string_view message = {});
void LiveopsDownloadError(std::string_view analyticsId, int uid, FailReason reason, std::string_view message,
                          float time1s);
void LiveopsPackageDownloadSuccess(std::string_view analyticsId, int uid, int time1s,
                                   std::int64_t diskSpaceMb, std::string_view url, std::string_view category,
                                   bool isUpdate);
// Every pack of an event fetched; the free space goes out in whole MiB.
void LiveopsDownloadSuccess(std::string_view analyticsId, int uid, int time1s, std::int64_t diskSpaceBytes);
// `reason` goes out as its FailReason number.
void LiveopsValidationError(std::string_view analyticsId, int uid, int reason, std::string_view message);
void LiveOpsHandledException(std::string_view message);
// Every link handed to the event screen, as received, and whether it opened the screen.
void LiveopsDeeplink(std::string_view url, bool isOpen);

// A configuration was handled: new entries are reported "new"; after a server's one, events that left it are
// reported gone ("disappeared"), with the ends they had not reported yet. `currentEventId` is -1 for none.
void ConfigUpdated(const LiveOpsConfig& config, bool fromCache, int currentEventId);

// "Hint:3,Medal:77": each reward's type and amount, an award's id for a medal.
std::string RewardsMessage(const std::vector<LiveOpsRewardItem_v3>& rewards);

}  // namespace LiveOpsAnalytics
}  // namespace plumbay
