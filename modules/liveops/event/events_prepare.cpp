/*
 * Keeps the list of events that may become current and picks one when the host has none.
 * WorkWithConfig rebuilds the list when needed, requests the packs of the listed events, then
 * installs the event restored from the stored id or lets TryToSelectEvent ask GetPriorityEvent.
 * Both the rebuild and the choice call IsEventSelectableByTime, which does more than answer: it
 * closes an expired event's record, reports it and hands it to the host. A flag keeps selection
 * out while the list is being rebuilt.
 */
#include "modules/liveops/event/events_prepare.h"

#include <algorithm>

#include "modules/liveops/analytics/live_ops_analytics.h"
#include "modules/liveops/integration/live_ops_constants.h"
#include "modules/liveops/utils/live_ops_time.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay {

namespace {
using enum LiveOpsEventState;
using LiveOpsAnalytics::AnalyticsEventState;
constexpr int ConfigFailure = static_cast<int>(LiveOpsAnalytics::FailReason::config_error);
constexpr int NoConditionsPriority = 60;
}  // namespace

// IsValid has to fill the error whenever it refuses an entry, because the text is dereferenced for
// the report.
bool LiveOpsSubControllerEventsPrepare::CheckEntry(LiveOpsEventConfig& entry) const {
  std::optional<std::string> error;
  if (entry.IsValid(error)) return true;
  LiveOpsAnalytics::LiveopsValidationError(entry.analytics_id, entry.id, ConfigFailure, *error);
  return false;
}

// The first call rebuilds even for an unchanged configuration, as nothing is prepared yet. When no
// rebuild happens, the local result stays empty and the choice falls to TryToSelectEvent.
void LiveOpsSubControllerEventsPrepare::WorkWithConfig(const LiveOpsConfig& config, bool isChanged) {
  Rebuilt rebuilt;
  if (isChanged || !_isSelectablesPrepared) {
    // Clearing has to come before DownloadDependencies, or it would throw away the new requests
    // too.
    if (_downloads) _downloads->ClearQueue();
    rebuilt = RebuildSelectables(config);
    if (_downloads) _downloads->DownloadDependencies(rebuilt.wanted);
  } else if (_downloads) {
    _downloads->StartDownloadOnNewSession();
  }
  if (_host.CurrentEvent()) return;
  if (rebuilt.cached) {
    _host.SetNewCurrentEvent(rebuilt.cached);
  } else {
    TryToSelectEvent();
  }
}

LiveOpsSubControllerEventsPrepare::Rebuilt LiveOpsSubControllerEventsPrepare::RebuildSelectables(
    const LiveOpsConfig& config) {
  _isUpdatingSelectableList = true;
  // Walks a copy, so the loop stays valid even if a call made from it changes the list.
  for (const auto& event : std::vector(_selectables)) event->StopChecking();
  _selectables.clear();
  Rebuilt rebuilt;
  const auto entries = config.content.value_or(std::vector<std::shared_ptr<LiveOpsEventConfig>>{});
  const auto find = [&](int id) {
    const auto found =
        std::ranges::find_if(entries, [&](const auto& entry) { return entry && entry->id == id; });
    return found == entries.end() ? nullptr : *found;
  };

  int takenId = 0;
  // An entry is checked, and a bad one reported, once per rebuild.
  int refusedId = 0;
  if (const std::shared_ptr<LiveOpsEvent> current = _host.CurrentEvent(); current && current->Id() > 0) {
    takenId = current->Id();
    _selectables.push_back(current);
    // If the new configuration lacks this event or has a bad entry for it, the running event keeps
    // the entry it has. Either way it stays listed and its packs are wanted first.
    if (const auto entry = find(takenId); entry && CheckEntry(*entry)) current->Entry()->Update(entry.get());
    rebuilt.wanted.push_back(current->Entry());
  } else if (const int cachedId = _host.CommonProgress().CurrentEventId; cachedId > 0) {
    const auto entry = find(cachedId);
    if (entry && !CheckEntry(*entry)) refusedId = cachedId;
    if (entry && refusedId == 0) {
      const std::shared_ptr<LiveOpsEventProgress> progress = _host.GetProgress(cachedId);
      if (progress && !progress->IsCustomValue(LiveOpsEventProgress::Finished) &&
          IsEventSelectableByTime(*entry, progress.get())) {
        // The resumed event is created without selection checkers, and WorkWithConfig makes it
        // current without asking whether its start conditions are reached.
        rebuilt.cached = LiveOpsEvent::Create(entry, progress, {}, _data);
        _selectables.push_back(rebuilt.cached);
        // Its packs come first, or the event would not show after a restart.
        rebuilt.wanted.push_back(entry);
        takenId = cachedId;
      }
    }
  }

  for (const auto& entry : entries) {
    if (!entry || (takenId != 0 && entry->id == takenId) || (refusedId != 0 && entry->id == refusedId))
      continue;
    if (!CheckEntry(*entry) || IsFinished(entry->id)) continue;
    std::shared_ptr<LiveOpsEventProgress> progress = _host.GetProgress(entry->id);
    const bool stored = progress != nullptr;
    if (!progress)
      progress = std::make_shared<LiveOpsEventProgress>(LiveOpsEventProgress::GetStartProgress(entry->id));
    // Null says that nothing is stored: the event is then judged by its configured start date, and
    // an expired one gets a separate Missed record.
    if (!IsEventSelectableByTime(*entry, stored ? progress.get() : nullptr)) continue;
    if (entry->start_event && !IsPossibleLaunchStartEvent(*entry, *progress)) continue;
    _selectables.push_back(
        LiveOpsEvent::Create(entry, progress, _host.GetSelectionCheckers(entry->GetConditionsMeta()), _data));
    rebuilt.wanted.push_back(entry);
  }

  // The flag is still set here, so a TryToSelectEvent call made while checks start returns at
  // once. WorkWithConfig makes the choice after the whole list is ready.
  for (const auto& event : std::vector(_selectables)) event->StartChecking();
  _isSelectablesPrepared = true;
  _isUpdatingSelectableList = false;
  return rebuilt;
}

// A started event is timed from its stored start, another from the configured date; with neither
// it does not expire. On false the event has already been finished through the host, so callers
// must drop it. This relies on the order of the state values, as everything from Started up counts
// as started.
bool LiveOpsSubControllerEventsPrepare::IsEventSelectableByTime(const LiveOpsEventConfig& entry,
                                                                LiveOpsEventProgress* progress) {
  const bool started = progress && progress->State >= Started;
  DateTime begin;
  if (started) {
    begin = LiveOpsTimeManager::FromLiveopsLong(progress->StartTimeLong);
  } else if (const std::optional<DateTime> start = entry.GetStartDate()) {
    begin = *start;
  } else {
    return true;
  }
  LiveOpsCommonProgress& common = _host.CommonProgress();
  // Worked out only while the flag is false, so a user once found old stays old.
  if (!common.IsOldUser && _data->AppStateSender) {
    common.IsOldUser = _data->AppStateSender->InstallDate().AddSeconds(LiveOpsConstants::OldUserTime) <
                       LiveOpsTimeManager::Now();
    _host.SaveCommonProgress();
  }
  const bool bannerShown = progress && progress->IsCustomValue(LiveOpsEventProgress::BannerShowed);
  // With a duration of 1000 and a duration_min of 200, an old user has 1000 seconds from the start
  // and a new one 800. Once a started event has shown its banner, it gets the full 1000 plus the
  // time for the finish screen.
  const double length = started && bannerShown ? entry.duration + LiveOpsConstants::ShowFinishUiTime
                                               : entry.duration - (common.IsOldUser ? 0 : entry.duration_min);
  if (begin.AddSeconds(length) >= LiveOpsTimeManager::Now()) return true;

  // The end is told once the record that says so is on disk, and noted in that write: a process ended before
  // would find the event running at the next start and tell of its end again, and one ended after it tells
  // what it had not told then.
  const TovanikAnalytics::KeptFirst kept(
      [collection = _data->ProgressCollection](const Action& ended) { collection->SaveInBackground(ended); },
      TovanikAnalytics::KeptFirst::Untold::ToldAtNextStart);
  LiveOpsEventProgress missed = LiveOpsEventProgress::GetStartProgress(entry.id);
  missed.State = Missed;
  // A passed record is changed in place, so the caller's event sees the new state too.
  LiveOpsEventProgress& record = progress ? *progress : missed;
  // Not yet started becomes Missed, and running becomes Lost with a timeout report. A state beyond
  // Started is kept, so a result already reached is not overwritten.
  if (record.State < Started) {
    record.State = Missed;
  } else if (record.State == Started) {
    record.State = Lost;
    LiveOpsAnalytics::LiveopsFinish(entry.analytics_id, entry.id, entry.seasonal_type,
                                    LiveOpsAnalytics::FinishReason::timeout, record.EventStage,
                                    record.Segment);
    LiveOpsAnalytics::LiveOpsState(entry.analytics_id, entry.id, AnalyticsEventState::state_completed, 0,
                                   "time");
  }
  LiveOpsAnalytics::LiveOpsState(entry.analytics_id, entry.id, AnalyticsEventState::state_finished, -1,
                                 bannerShown ? "hidden" : "skipped");
  _host.SetEventFinished(record, entry.start_event);
  return false;
}

// Decides whether a start event may run for this user. Once the StartEvent mark is set the answer
// stays yes, whatever the limits below say later, unless another event is current.
bool LiveOpsSubControllerEventsPrepare::IsPossibleLaunchStartEvent(const LiveOpsEventConfig& entry,
                                                                   LiveOpsEventProgress& progress) {
  if (const auto current = _host.CurrentEvent(); current && current->Id() != entry.id) return false;
  if (progress.IsCustomValue(LiveOpsEventProgress::StartEvent)) return true;
  LiveOpsCommonProgress& common = _host.CommonProgress();
  // Events that were merely missed do not count as having played.
  const bool playedBefore = std::ranges::any_of(
      common.FinishedEvents, [](const LiveOpsFinishedEvent& finished) { return finished.State != Missed; });
  if (playedBefore || common.IsOldUser) {
    LiveOpsAnalytics::LiveOpsState(entry.analytics_id, entry.id, AnalyticsEventState::state_finished, -1,
                                   "skipped");
    LiveOpsEventProgress missed = LiveOpsEventProgress::GetStartProgress(entry.id);
    missed.State = Missed;
    // This refusal is final, as the event is recorded as finished. The day and session limits
    // below return false without recording anything.
    _host.SetEventFinished(missed, true);
    return false;
  }
  const LiveopsEventConditionsMeta limits = entry.GetConditionsMeta();
  const DateTime installDay = LiveOpsTimeManager::FromLiveopsLong(common.InstallDateLong).Date();
  // Whole days are compared: installed on the 10th with a limit of 3, the user still qualifies on
  // the 13th but not on the 14th. A limit of 0 switches the test off, as it does for sessions.
  if (limits.max_days_after_install > 0 &&
      LiveOpsTimeManager::Now().Date() > installDay.AddDays(limits.max_days_after_install)) {
    return false;
  }
  if (limits.max_sessions_after_install > 0 && _data->AppStateSender &&
      _data->AppStateSender->SessionNumber() > limits.max_sessions_after_install) {
    return false;
  }
  // The mark is stored at once, so the event survives a restart after the limits have run out.
  progress.SetCustomValue(LiveOpsEventProgress::StartEvent);
  _host.SetEventProgress(progress);
  return true;
}

// The highest numeric value among the real condition types is the priority, so renumbering that
// enum changes which event wins. An event without real conditions ranks at 60.
int LiveOpsSubControllerEventsPrepare::Priority(const LiveOpsEvent& event) {
  int priority = -1;
  for (const LiveOpsCondition& condition : event.Config().GetConditions()) {
    if (condition.IsReal()) priority = std::max(priority, static_cast<int>(condition.ConditionType()));
  }
  return priority < 0 ? NoConditionsPriority : priority;
}

// Returns the best event whose start conditions are reached, dropping expired, finished and
// refused ones on the way. Null when none qualifies.
std::shared_ptr<LiveOpsEvent> LiveOpsSubControllerEventsPrepare::GetPriorityEvent() {
  constexpr int StartDatePriority = static_cast<int>(LiveOpsConditionType::start_date);
  std::shared_ptr<LiveOpsEvent> candidate;
  int candidatePriority = 0;
  // Going from the back, an erase does not shift the entries still to be visited. The index is
  // signed so that it can reach -1 and end the loop.
  for (auto index = static_cast<std::ptrdiff_t>(_selectables.size()) - 1; index >= 0; --index) {
    const std::shared_ptr<LiveOpsEvent> event = _selectables[static_cast<std::size_t>(index)];
    const auto drop = [&] { _selectables.erase(_selectables.begin() + index); };
    if (IsFinished(event->Id()) || !IsEventSelectableByTime(event->Config(), event->Progress().get())) {
      drop();
      continue;
    }
    // An allowed start event ends the search, even over a candidate already found. While its
    // conditions are not reached the result is null, so ordinary events wait for it.
    if (event->IsStartEvent()) {
      if (IsPossibleLaunchStartEvent(event->Config(), *event->Progress())) {
        return event->StartConditions().IsReached() ? event : nullptr;
      }
      drop();
      continue;
    }
    if (!event->StartConditions().IsReached()) continue;
    const int priority = Priority(*event);
    // The comparison is strict, so on equal priority the event later in the list, visited first,
    // wins.
    bool better = !candidate || priority > candidatePriority;
    // Two events ranked by start date are settled by the earlier date; equal dates keep the
    // candidate.
    if (candidate && priority == StartDatePriority && candidatePriority == StartDatePriority) {
      const std::optional<DateTime> mine = event->Config().GetStartDate();
      const std::optional<DateTime> theirs = candidate->Config().GetStartDate();
      better = !theirs || (mine && *mine < *theirs);
    }
    if (better) {
      candidate = event;
      candidatePriority = priority;
    }
  }
  return candidate;
}

// Can be called at any time: it does nothing during a rebuild or while an event is current, so a
// running event is not replaced.
void LiveOpsSubControllerEventsPrepare::TryToSelectEvent() {
  if (_isUpdatingSelectableList || _host.CurrentEvent()) return;
  if (const std::shared_ptr<LiveOpsEvent> event = GetPriorityEvent()) _host.SetNewCurrentEvent(event);
}

std::shared_ptr<LiveOpsEvent> LiveOpsSubControllerEventsPrepare::GetSelectableById(int id) const {
  const auto found = std::ranges::find(_selectables, id, &LiveOpsEvent::Id);
  return found == _selectables.end() ? nullptr : *found;
}

void LiveOpsSubControllerEventsPrepare::RemoveSelectableById(int id) {
  const auto found = std::ranges::find(_selectables, id, &LiveOpsEvent::Id);
  if (found != _selectables.end()) _selectables.erase(found);
}

}  // namespace plumbay
