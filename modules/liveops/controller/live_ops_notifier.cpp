/*
 * Works out which reminders an event still has ahead of it, and passes sound requests on to the
 * playback controller. The event's state and custom values yield candidates, each gets a moment
 * counted from the start date, moments outside the span from now to the finish fall away, and
 * rivals for one moment are settled by priority. Nothing is kept between calls, so the list
 * reflects the event only as it was when asked.
 */
#include "modules/liveops/controller/live_ops_notifier.h"

#include <algorithm>

#include "modules/liveops/event/live_ops_event.h"
#include "modules/liveops/integration/live_ops_constants.h"
#include "modules/liveops/integration/live_ops_initialization_data.h"
#include "modules/liveops/localization/live_ops_localization.h"
#include "modules/liveops/utils/live_ops_time.h"
#include "modules/soundengine/playback_controller.h"
#include "modules/zor/hash_value.h"

namespace plumbay {

namespace {

using enum LiveOpsLKeys;

constexpr int ShowHour = 18;
constexpr int ShowMinute = 58;
constexpr std::int64_t SecondsPerDay = 86400;

struct Candidate {
  int day;
  LiveOpsLKeys title;
  LiveOpsLKeys body;
  int priority;
  bool condition;
};

}  // namespace

// No value means there is no event to remind of; an empty list means the event is fine but no
// reminder is left.
std::optional<std::vector<NotificationData>> LiveOpsSubControllerNotifier::GetNotifications(
    bool isEnabled, const std::shared_ptr<LiveOpsEvent>& event) {
  if (!isEnabled || !event || !event->IsEventInitialized() ||
      !event->PackagesValidation().IsValid(LiveOpsResourceType::Localization)) {
    return std::nullopt;
  }
  const DateTime now = LiveOpsTimeManager::Now();
  const DateTime start = event->StartDate();
  const DateTime finish = event->FinishDate();
  // Whole days only: 648000 seconds is 7.5 days and counts as 7.
  const int days = static_cast<int>(event->Config().duration / SecondsPerDay);
  const LiveOpsEventState state = event->State();

  std::vector<Candidate> candidates;
  candidates.push_back({0, liveops_notiffication_start_title, liveops_notiffication_start_body, 5,
                        state == LiveOpsEventState::Idle || !event->IsCustomValue("GeScreen")});
  if (state == LiveOpsEventState::Started) {
    // For a 7-day event this is day 6. For a 1-day event it is day 0, where the start reminder
    // wins with 5 against 4.
    candidates.push_back({days - 1, liveops_notiffication_1dayleft_title, liveops_notiffication_1dayleft_body,
                          4, event->IsCustomValue("HasDoneLevels")});
    if (!event->IsUniversal()) {
      candidates.push_back({1, liveops_notiffication_day_2_title, liveops_notiffication_day_2_body, 3, true});
      // Short events make these offsets collide or go negative: with 4 days this one falls on day
      // 1 and loses to the second-day reminder, 2 against 3; with 2 days it is day -1, a moment
      // already past.
      candidates.push_back(
          {days - 3, liveops_notiffication_3daysleft_title, liveops_notiffication_3daysleft_body, 2, true});
      candidates.push_back(
          {days - 5, liveops_notiffication_5daysleft_title, liveops_notiffication_5daysleft_body, 1, true});
    }
  }

  std::vector<NotificationData> list;
  for (const Candidate& candidate : candidates) {
    const DateTime show = start.Date().AddDays(candidate.day).AddHours(ShowHour).AddMinutes(ShowMinute);
    // A moment equal to now or to the finish still counts.
    if (now > show || show > finish) continue;
    // The id depends on the title key alone, so one kind of reminder has the same id on every
    // call.
    NotificationData made{HashValue::Hash(NameOf(candidate.title)),
                          LiveOpsLocalization::GetTranslation(candidate.title),
                          LiveOpsLocalization::GetTranslation(candidate.body),
                          show,
                          candidate.priority,
                          candidate.condition};
    const auto same = std::ranges::find(list, show, &NotificationData::TimeToShow);
    if (same == list.end()) {
      list.push_back(std::move(made));
    } else if (same->Priority < made.Priority) {
      *same = std::move(made);
    }
  }
  // In a started 1-day event with "GeScreen" set, the start reminder wins day 0 and is then
  // dropped here, which leaves the list empty.
  std::erase_if(list, [](const NotificationData& notification) { return !notification.Condition; });
  return list;
}

void LiveOpsSubControllerSounds::Initialize(const LiveOpsSettings& settings) {
  if (settings.UseCustomSoundAsset() && settings.SoundAsset())
    PlaybackController::AddSettings(settings.SoundAsset());
}

void LiveOpsSubControllerSounds::PlaySound(SoundPlacement placement) {
  switch (placement) {
    case SoundPlacement::ButtonClick:
      PlaybackController::PlaySound(LiveOpsConstants::SoundKeyClick);
      return;
    case SoundPlacement::TrophySound:
      PlaybackController::PlaySound(LiveOpsConstants::SoundKeyTrophy);
      return;
    case SoundPlacement::WinSound:
      PlaybackController::PlaySound(LiveOpsConstants::SoundKeyWin);
      return;
  }
}

}  // namespace plumbay
