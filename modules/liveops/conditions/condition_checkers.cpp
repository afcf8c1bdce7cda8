/*
 * Waits for an event's start conditions and runs one action when all of them hold. Each checker
 * listens to a timer or to the app state sender and ends in OnConditionReached, which tells the
 * manager; the manager counts down and fires at zero. Initialize has to precede StartChecking,
 * because a checker whose condition already holds reports from inside its start call. Session and
 * level checkers write into the progress record they are given, so that record must not be null
 * for them.
 */
#include "modules/liveops/conditions/condition_checkers.h"

#include "modules/liveops/integration/live_ops_app_state_sender.h"

namespace plumbay {

void LiveOpsConditionCheckerBase::Initialize(LiveOpsConditionDelegate progressChanged,
                                             LiveOpsConditionDelegate conditionReached) {
  _progressChanged = std::move(progressChanged);
  _conditionReached = std::move(conditionReached);
}

void LiveOpsConditionCheckerBase::StartChecking(const LiveopsEventConditionsMeta& conditions,
                                                ConditionsProgress progress) {
  _isStarted = true;
  OnStartChecking(conditions, std::move(progress));
}

void LiveOpsConditionCheckerBase::StopChecking() {
  if (!_isStarted || _isReady) return;
  // With both callbacks gone, a report that still arrives from a timer or event reaches nobody.
  _progressChanged = nullptr;
  _conditionReached = nullptr;
  OnStopChecking();
}

void LiveOpsConditionCheckerBase::OnProgressChanged() {
  if (_progressChanged) _progressChanged(*this);
}

void LiveOpsConditionCheckerBase::OnConditionReached() {
  // Set before the callback runs, so a StopChecking called from there returns at once.
  _isReady = true;
  // Moved to a local because the callback may release the last reference to this checker; no
  // member is touched after the call.
  const LiveOpsConditionDelegate reached = std::move(_conditionReached);
  _progressChanged = nullptr;
  _conditionReached = nullptr;
  if (reached) reached(*this);
}

void LiveOpsTimeConditionChecker::OnStartChecking(const LiveopsEventConditionsMeta& conditions,
                                                  ConditionsProgress /*progress*/) {
  const std::optional<DateTime> start = conditions.GetStartDate();
  if (!start) {
    OnConditionReached();
    return;
  }
  _timer = TimerBehaviour::Instance().SetupTimer(*start, [this] { OnConditionReached(); }, this);
}

void LiveOpsTimeConditionChecker::OnStopChecking() { _timer.Stop(); }

void LiveOpsTutorialConditionChecker::OnStartChecking(const LiveopsEventConditionsMeta& conditions,
                                                      ConditionsProgress progress) {
  // A completion already noted in the record counts, so an event that has seen the tutorial finish
  // does not wait for it again.
  if (conditions.after_completing_tutorial && progress && progress->after_completing_tutorial) {
    OnConditionReached();
    return;
  }
  _subscription = _sender->TutorialComplete.Connect([this, progress] {
    _subscription.Disconnect();
    if (progress) progress->after_completing_tutorial = true;
    OnConditionReached();
  });
}

void LiveOpsDayAfterInstallConditionChecker::OnStartChecking(const LiveopsEventConditionsMeta& conditions,
                                                             ConditionsProgress /*progress*/) {
  if (conditions.days_since_install <= 0) {
    OnConditionReached();
    return;
  }
  // Installed on 10 March at 15:30 with start hour 9 and 2 days: due on 12 March at 09:00. The
  // time of day of the installation plays no part.
  const DateTime due = _installDate.Date().AddHours(_startHour).AddDays(conditions.days_since_install);
  _timer = TimerBehaviour::Instance().SetupTimer(due, [this] { OnConditionReached(); }, this);
}

void LiveOpsDayAfterInstallConditionChecker::OnStopChecking() { _timer.Stop(); }

void LiveOpsSessionConditionChecker::OnStartChecking(const LiveopsEventConditionsMeta& conditions,
                                                     ConditionsProgress progress) {
  _target = conditions.sessions_since_install;
  _progress = std::move(progress);
  // The stored count is replaced by the game's session number, not added to. With a target of 5
  // and session number 3, two SessionChanged events are needed.
  _progress->sessions_since_install = _sender->SessionNumber();
  if (_progress->sessions_since_install >= _target) {
    OnConditionReached();
    return;
  }
  OnProgressChanged();
  _subscription = _sender->SessionChanged.Connect([this] { OnSessionChanged(); });
}

void LiveOpsSessionConditionChecker::OnSessionChanged() {
  // Counts on from the number read at the start and does not ask the sender again, so each
  // SessionChanged has to stand for exactly one session.
  if (++_progress->sessions_since_install >= _target) {
    // Disconnected before reporting, so later sessions no longer raise the stored count.
    _subscription.Disconnect();
    OnConditionReached();
  } else {
    OnProgressChanged();
  }
}

void LiveOpsLevelsNeedConditionChecker::OnStartChecking(const LiveopsEventConditionsMeta& conditions,
                                                        ConditionsProgress progress) {
  progress->levels_need = _sender->LevelsComplete();
  if (progress->levels_need >= conditions.levels_need) {
    OnConditionReached();
    return;
  }
  _target = conditions.levels_need;
  _progress = std::move(progress);
  _subscription = _sender->NotLiveOpsLevelComplete.Connect([this] { OnLevelComplete(); });
}

void LiveOpsLevelsNeedConditionChecker::OnLevelComplete() {
  // Unlike sessions, the total is read afresh each time, so a missed or repeated event cannot make
  // the count drift.
  _progress->levels_need = _sender->LevelsComplete();
  if (_progress->levels_need >= _target) {
    _subscription.Disconnect();
    OnConditionReached();
  } else {
    OnProgressChanged();
  }
}

// Targets that are empty, zero or false get no checker. An event without targets thus yields an
// empty list, which the manager takes as reached at once.
ConditionCheckers MakeSelectionCheckers(const LiveopsEventConditionsMeta& conditions,
                                        const std::shared_ptr<ILiveOpsAppStateSender>& sender,
                                        DateTime installDate, int startHour) {
  ConditionCheckers checkers;
  if (!conditions.start_date.empty()) checkers.push_back(std::make_shared<LiveOpsTimeConditionChecker>());
  if (conditions.after_completing_tutorial) {
    checkers.push_back(std::make_shared<LiveOpsTutorialConditionChecker>(sender));
  }
  if (conditions.days_since_install > 0) {
    checkers.push_back(std::make_shared<LiveOpsDayAfterInstallConditionChecker>(installDate, startHour));
  }
  if (conditions.sessions_since_install > 0) {
    checkers.push_back(std::make_shared<LiveOpsSessionConditionChecker>(sender));
  }
  if (conditions.levels_need > 0)
    checkers.push_back(std::make_shared<LiveOpsLevelsNeedConditionChecker>(sender));
  return checkers;
}

void LiveOpsEventStartConditionsManager::StartChecking(const LiveopsEventConditionsMeta& conditions,
                                                       const ConditionsProgress& progress) {
  _isStarted = true;
  if (_checkers.empty()) {
    _checkers.clear();
    OnReached();
    return;
  }
  // Set to the full number before the first checker starts. If two of three report at once, the
  // count goes 3, 2, 1 and the action waits for the third; counting up while starting could fire
  // it too early.
  _outstanding = _checkers.size();
  // Weak, because the manager holds the checkers and they hold this callback; a strong pointer
  // would keep both alive in a circle. It also means the manager must be owned by a shared_ptr.
  const std::weak_ptr<LiveOpsEventStartConditionsManager> self = weak_from_this();
  // A copy: a checker that reports at once may drop the list.
  const ConditionCheckers checkers = _checkers;
  for (auto checker = checkers.rbegin(); checker != checkers.rend(); ++checker) {
    (*checker)->Initialize([](ILiveOpsConditionChecker& /*checker*/) {},
                           [self](ILiveOpsConditionChecker& /*checker*/) {
                             if (const auto manager = self.lock()) manager->OnCheckerReached();
                           });
    (*checker)->StartChecking(conditions, progress);
  }
}

void LiveOpsEventStartConditionsManager::OnCheckerReached() {
  if (_outstanding == 0) return;
  --_outstanding;
  if (_outstanding > 0) return;
  _checkers.clear();
  OnReached();
}

void LiveOpsEventStartConditionsManager::OnReached() {
  _isReached = true;
  // Taken out of the member before it runs, so a second arrival here finds nothing to call. The
  // flag above is already set, which turns a StopChecking made by the action into a no-op.
  const Action action = std::move(_onReached);
  _onReached = nullptr;
  if (action) action();
}

void LiveOpsEventStartConditionsManager::StopChecking() {
  if (!_isStarted || _isReached) return;
  // Stopped checkers are dropped as well, so the manager does not keep them for a later restart.
  const ConditionCheckers checkers = std::move(_checkers);
  _checkers.clear();
  for (const auto& checker : checkers) checker->StopChecking();
}

// Works whether or not checking had started: running checkers are stopped, then the action runs
// unless it already has.
void LiveOpsEventStartConditionsManager::ManualSetReached() {
  StopChecking();
  _isStarted = true;
  OnReached();
}

}  // namespace plumbay
