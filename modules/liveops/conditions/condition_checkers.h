// Watching an event's start conditions: one checker per condition that restricts, each reporting once when
// its condition holds, and one manager per event that reports when all of them have (a logical AND). Checkers
// write the player's way towards the targets into the event's record; whoever stores the record stores that.
// The two launch limits of start events are judged by the selection, not here.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "modules/liveops/conditions/live_ops_condition.h"
#include "modules/liveops/utils/timer_behaviour.h"

namespace plumbay {

class ILiveOpsAppStateSender;
class ILiveOpsConditionChecker;

using LiveOpsConditionDelegate = std::function<void(ILiveOpsConditionChecker&)>;
using ConditionsProgress = std::shared_ptr<LiveopsEventConditionsMeta>;

class ILiveOpsConditionChecker {
 public:
  virtual ~ILiveOpsConditionChecker() = default;
  virtual bool IsReady() const = 0;
  virtual bool IsStarted() const = 0;
  virtual void Initialize(LiveOpsConditionDelegate progressChanged,
                          LiveOpsConditionDelegate conditionReached) = 0;
  virtual void StartChecking(const LiveopsEventConditionsMeta& conditions, ConditionsProgress progress) = 0;
  virtual void StopChecking() = 0;
};

class LiveOpsConditionCheckerBase : public ILiveOpsConditionChecker {
 public:
  bool IsReady() const override { return _isReady; }
  bool IsStarted() const override { return _isStarted; }
  void Initialize(LiveOpsConditionDelegate progressChanged,
                  LiveOpsConditionDelegate conditionReached) override;
  void StartChecking(const LiveopsEventConditionsMeta& conditions, ConditionsProgress progress) override;
  // Only while started and not yet ready.
  void StopChecking() override;

 protected:
  virtual void OnStartChecking(const LiveopsEventConditionsMeta& conditions, ConditionsProgress progress) = 0;
  virtual void OnStopChecking() = 0;
  void OnProgressChanged();
  // Reports at most once: the callbacks are dropped before the reached one runs.
  void OnConditionReached();

 private:
  bool _isReady = false;
  bool _isStarted = false;
  LiveOpsConditionDelegate _progressChanged;
  LiveOpsConditionDelegate _conditionReached;
};

// Waits for the "start_date" moment; an unreadable or missing date counts as reached.
class LiveOpsTimeConditionChecker : public LiveOpsConditionCheckerBase {
 public:
 protected:
  void OnStartChecking(const LiveopsEventConditionsMeta& conditions, ConditionsProgress progress) override;
  void OnStopChecking() override;

 private:
  TimerHandle _timer;
};

// Waits for the game's next TutorialComplete: the game's own "already done" is deliberately not asked.
class LiveOpsTutorialConditionChecker : public LiveOpsConditionCheckerBase {
 public:
  explicit LiveOpsTutorialConditionChecker(std::shared_ptr<ILiveOpsAppStateSender> sender)
      : _sender(std::move(sender)) {}

 protected:
  void OnStartChecking(const LiveopsEventConditionsMeta& conditions, ConditionsProgress progress) override;
  void OnStopChecking() override { _subscription.Disconnect(); }

 private:
  std::shared_ptr<ILiveOpsAppStateSender> _sender;
  Connection _subscription;
};

// Waits for the install day at the start hour plus the number of days.
class LiveOpsDayAfterInstallConditionChecker : public LiveOpsConditionCheckerBase {
 public:
  LiveOpsDayAfterInstallConditionChecker(DateTime installDate, int startHour)
      : _installDate(installDate), _startHour(startHour) {}

 protected:
  void OnStartChecking(const LiveopsEventConditionsMeta& conditions, ConditionsProgress progress) override;
  void OnStopChecking() override;

 private:
  DateTime _installDate;
  int _startHour;
  TimerHandle _timer;
};

// Counts sessions from the game's session number.
class LiveOpsSessionConditionChecker : public LiveOpsConditionCheckerBase {
 public:
  explicit LiveOpsSessionConditionChecker(std::shared_ptr<ILiveOpsAppStateSender> sender)
      : _sender(std::move(sender)) {}

 protected:
  void OnStartChecking(const LiveopsEventConditionsMeta& conditions, ConditionsProgress progress) override;
  void OnStopChecking() override { _subscription.Disconnect(); }

 private:
  void OnSessionChanged();

  std::shared_ptr<ILiveOpsAppStateSender> _sender;
  int _target = 0;
  ConditionsProgress _progress;
  Connection _subscription;
};

// Follows the game's count of completed ordinary levels.
class LiveOpsLevelsNeedConditionChecker : public LiveOpsConditionCheckerBase {
 public:
  explicit LiveOpsLevelsNeedConditionChecker(std::shared_ptr<ILiveOpsAppStateSender> sender)
      : _sender(std::move(sender)) {}

 protected:
  void OnStartChecking(const LiveopsEventConditionsMeta& conditions, ConditionsProgress progress) override;
  void OnStopChecking() override { _subscription.Disconnect(); }

 private:
  void OnLevelComplete();

  std::shared_ptr<ILiveOpsAppStateSender> _sender;
  int _target = 0;
  ConditionsProgress _progress;
  Connection _subscription;
};

using ConditionCheckers = std::vector<std::shared_ptr<ILiveOpsConditionChecker>>;

// The checkers an event's targets call for, in the order time, tutorial, day, session, levels.
ConditionCheckers MakeSelectionCheckers(const LiveopsEventConditionsMeta& conditions,
                                        const std::shared_ptr<ILiveOpsAppStateSender>& sender,
                                        DateTime installDate, int startHour);

// Made shared, because a checker may report while the manager's owner is being dropped.
class LiveOpsEventStartConditionsManager
    : public std::enable_shared_from_this<LiveOpsEventStartConditionsManager> {
 public:
  LiveOpsEventStartConditionsManager(ConditionCheckers checkers, Action onReached)
      : _checkers(std::move(checkers)), _onReached(std::move(onReached)) {}

  // Checkers start from the last to the first; some may report at once.
  void StartChecking(const LiveopsEventConditionsMeta& conditions, const ConditionsProgress& progress);
  void StopChecking();
  void ManualSetReached();
  bool IsReached() const { return _isReached; }
  bool IsStarted() const { return _isStarted; }

 private:
  void OnCheckerReached();
  void OnReached();

  ConditionCheckers _checkers;
  std::size_t _outstanding = 0;
  Action _onReached;
  bool _isReached = false;
  bool _isStarted = false;
};

}  // namespace plumbay
