// What the tournament controllers ask of the screens' controller. The screens arrive separately; until then
// the host may plug in any implementation, and the module's own controllers call only these.
#pragma once

#include <functional>
#include <string>

namespace plumbay {

enum class PopUpType {
  CalibrationPassed = 0,
  EventEnded = 1,
  NoEvent = 2,
  NoInternet = 3,
  LeaderboardUpdateFail = 4,
  SmthWrong = 5
};

class ITournamentsUiController {
 public:
  virtual ~ITournamentsUiController() = default;

  // The host may now cover its screen with the waiting pop-up.
  virtual void TryShowPendingPopUp() = 0;
  // Queues a pop-up and asks the host for a moment to show it.
  virtual void RequestShowPopUp(PopUpType type) = 0;
  // A final result wants its end pop-ups; `force` shows them at once.
  virtual void ProceedEventFinish(bool force) = 0;
  // The module-wide note that some tournament's banner was shown.
  virtual void OnBannerShown() = 0;

  virtual bool HasWindowsManager() const = 0;
  // A leaderboards window, full or modal, is open.
  virtual bool IsLeaderboardsOpen() const = 0;
  // True when a tournament screen opened.
  virtual bool OpenCurrentTournamentInfoScreen(std::function<void()> onClosed, const std::string& placement,
                                               bool requestServer, bool withTransition) = 0;
};

}  // namespace plumbay
