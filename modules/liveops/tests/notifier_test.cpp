/*
 * Checks which reminders an event still has ahead of it and which sound each placement starts. The
 * reminder tests start an event under a virtual clock, then change its custom values, its config
 * or the time and ask for the list anew, so each expectation builds on the state left by the steps
 * before it. Reminders turns the notifications into short strings in the order they came, and that
 * order is part of the check.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "modules/liveops/controller/live_ops_notifier.h"
#include "modules/liveops/integration/live_ops_constants.h"
#include "modules/liveops/tests/event_fixture.h"
#include "modules/soundengine/playback_controller.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// "day priority" of each reminder, days counted from the event's start day.
std::vector<std::string> Reminders(const std::optional<std::vector<NotificationData>>& list, DateTime start) {
  std::vector<std::string> seen;
  for (const NotificationData& notification : list.value()) {
    // Both sides are cut to midnight first, so a start at 10:00 and a reminder at 18:58 the next
    // day are exactly 1 day apart.
    const int day = static_cast<int>((notification.TimeToShow.Date() - start.Date()).TotalDays());
    seen.push_back(std::to_string(day) + " " + std::to_string(notification.Priority));
    EXPECT_EQ(notification.TimeToShow.TimeOfDay(), TimeSpan::FromHours(18) + TimeSpan::FromMinutes(58));
  }
  return seen;
}

class NotifierTest : public EventTest {
 protected:
  // The time is set before a test calls StartEvent; 10:00 lies before 18:58, so the reminder of
  // day 0 is still ahead.
  NotifierTest() { Clock::SetVirtual(DateTime(2024, 3, 1, 10, 0, 0, DateTimeKind::Utc)); }
};

TEST_F(NotifierTest, ASevenDayEventRemindsOnItsDaysAndTheStrongerWinsASharedMoment) {
  const auto event = StartEvent();
  ASSERT_EQ(event->State(), LiveOpsEventState::Started);
  const DateTime start = event->StartDate();
  EXPECT_THAT(Reminders(LiveOpsSubControllerNotifier::GetNotifications(true, event), start),
              ElementsAre("0 5", "1 3", "4 2", "2 1"));
  event->SetCustomValue("HasDoneLevels");
  event->SetCustomValue("GeScreen");
  // The list runs by falling priority, not by date: day 6, the last of seven, stands first with 4,
  // and day 0 with its 5 is gone.
  EXPECT_THAT(Reminders(LiveOpsSubControllerNotifier::GetNotifications(true, event), start),
              ElementsAre("6 4", "1 3", "4 2", "2 1"));

  Clock::SetVirtual(DateTime(2024, 3, 1, 19, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(Reminders(LiveOpsSubControllerNotifier::GetNotifications(true, event), start).front(), "6 4");
  EXPECT_FALSE(LiveOpsSubControllerNotifier::GetNotifications(false, event));
  EXPECT_FALSE(LiveOpsSubControllerNotifier::GetNotifications(true, nullptr));
}

TEST_F(NotifierTest, ATwoDayEventGivesItsSharedDayToTheLastDayReminderOnlyIfALevelWasDone) {
  config->duration = 2 * 86400;
  config->is_universal = false;
  const auto event = StartEvent();
  EXPECT_THAT(Reminders(LiveOpsSubControllerNotifier::GetNotifications(true, event), event->StartDate()),
              ElementsAre("0 5"));
  config->is_universal = true;
  event->SetCustomValue("HasDoneLevels");
  // Day 1 is also the last day of two, and a moment holds one reminder: 4 beats the 3 that day 1
  // has in the longer event.
  EXPECT_THAT(Reminders(LiveOpsSubControllerNotifier::GetNotifications(true, event), event->StartDate()),
              ElementsAre("0 5", "1 4"));
  event->SetCustomValue("GeScreen");
  Clock::SetVirtual(DateTime(2024, 3, 2, 19, 0, 0, DateTimeKind::Utc));
  EXPECT_THAT(Reminders(LiveOpsSubControllerNotifier::GetNotifications(true, event), event->StartDate()),
              IsEmpty());
}

TEST_F(NotifierTest, EachSoundPlacementPlaysItsOwnSoundOfTheGamesSettings) {
  AudioClip clip(std::vector<int16_t>(4000, 1000), 1, 8000);
  SoundEngineSettings sounds;
  for (const std::string_view id :
       {LiveOpsConstants::SoundKeyClick, LiveOpsConstants::SoundKeyTrophy, LiveOpsConstants::SoundKeyWin}) {
    sounds.SoundsModels.push_back({std::string(id), 0, {{.Clip = &clip}}});
  }
  // Registered by address, with models that point at the local clip, so RemoveSettings must run
  // before both go out of scope.
  PlaybackController::AddSettings(&sounds);
  const auto playing = [] {
    std::vector<int> counts;
    // These ids are spelled out, so a changed SoundKey constant leaves a count at 0 and fails the
    // test.
    for (const std::string_view id : {"lo_click", "lo_trophy", "lo_win"})
      counts.push_back(PlaybackController::GetPlayingSounds(id));
    return counts;
  };
  using LiveOpsSubControllerSounds::PlaySound;
  PlaySound(SoundPlacement::TrophySound);
  EXPECT_THAT(playing(), ElementsAre(0, 1, 0));
  PlaySound(SoundPlacement::WinSound);
  PlaySound(SoundPlacement::ButtonClick);
  // A placement without a sound of its own starts nothing, so the counts stay at 1 each.
  PlaySound(SoundPlacement{7});
  EXPECT_THAT(playing(), ElementsAre(1, 1, 1));
  PlaybackController::RemoveSettings(&sounds);
}

}  // namespace
}  // namespace plumbay
