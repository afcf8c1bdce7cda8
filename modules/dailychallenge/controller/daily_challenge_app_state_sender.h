// The game's side of the daily challenge: it raises the level events of a daily level and does what the
// module asks of it (start a level, show a popup, close its own screens). The game implements it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "modules/dailychallenge/analytics/daily_challenge_analytics.h"
#include "modules/ui_elements/tab_bar/tab_bar_button.h"
#include "modules/ui_elements/windows/mirel_popup_data.h"
#include "modules/wrappers/utils/mirel_utils.h"

namespace plumbay {

class IFallbackData;
class IWindowsManager;

class IDailyChallengeAppStateSender : public virtual Tracked {
 public:
  // The day, its progress when started, and where the start came from.
  Event<DateTime, float, DailyChallengeAnalytics::PlayClickSource> LevelStarted;
  Event<DateTime, float> LevelProgressChanged;
  Event<DateTime, float> LevelComplete;
  Event<DateTime, float> LevelFailed;
  // True while the game shows a popup over the module.
  Event<bool> AppPopupStateChanged;
  Event<> CloseDailyUI;

  virtual int SessionNumber() const = 0;
  virtual bool IsSound() const = 0;
  virtual std::string UserLevel() const = 0;
  virtual std::string LevelId() const = 0;

  // `isLocal`: the levels ship with the game, and no month pack is needed.
  virtual void RequestLevelStart(DateTime date, float progress,
                                 DailyChallengeAnalytics::PlayClickSource source, bool isLocal) = 0;
  // The day's level cannot start; the game shows the popup in that window manager.
  virtual void RequestLevelStartError(DateTime date, const MirelPopupData& popupData,
                                      const IFallbackData& fallbackData,
                                      const Ref<IWindowsManager>& windowsManager) = 0;
  virtual void SetStatusBarState(StatusBarStyle style, bool isEnable) = 0;
  virtual void OnTabBarClick(TabBarButtonType type) = 0;
  virtual void OnBackEscape() = 0;
  virtual void OnMonthProgressChanged(DateTime monthDate, int completedDays) = 0;
  virtual void OnCompletedMonth(DateTime monthDate) = 0;
  virtual std::vector<TabBarButtonType> GetTabBarButtons() const = 0;
  // The calendar has opened; the game closes its own screens.
  virtual void CloseProjectUI() = 0;
  virtual void ShowLoadingScreen(Action onLoadingScreenClosed) = 0;
  virtual void CloseLoadingScreen() = 0;
};

}  // namespace plumbay
