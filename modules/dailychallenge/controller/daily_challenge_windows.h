// What the controller asks of the module's windows. The windows sit above the controller and are made from
// the module's pack, so the controller only knows them through this: the windows' side implements it and
// hands it over with the initialization data.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "modules/dailychallenge/settings/daily_challenge_tutorial_pages.h"
#include "modules/ui_elements/tab_bar/tab_bar_button.h"

namespace plumbay {

class IWindowController;
class IWindowsManager;

struct DailyChallengeCalendarWindowSettings {
  // The calendar runs it at the end of each of its subscriptions.
  Action OnSubscribe;
  std::function<void(TabBarButtonType)> OnTabBarClick;
  Action OnBackEscape;
  // Lower-left and upper-right viewport points (0..1) of the element of the win screen from which the
  // completion star flies; none when the calendar was not opened from there.
  std::optional<std::pair<Vector2, Vector2>> StarCorners;
};

struct DailyChallengeTutorialSettings {
  int CurrentPage = 0;
  Ref<DailyChallengeTutorialPages> Pages;
};

class IDailyChallengeWindows {
 public:
  virtual ~IDailyChallengeWindows() = default;

  // As a full window, not a pop-up.
  virtual void OpenCalendar(IWindowsManager& windows,
                            const DailyChallengeCalendarWindowSettings& settings) = 0;
  // As a pop-up.
  virtual void OpenTutorial(IWindowsManager& windows, const DailyChallengeTutorialSettings& settings) = 0;
  // Whether a window that the module's manager opened is the calendar.
  virtual bool IsCalendar(const IWindowController& window) const = 0;
};

}  // namespace plumbay
