// The records that carry one month page and its day cells from the calendar data to the calendar's views. The
// data controller fills the progress and flags; the views fill in their handlers. Month and day records are
// shared, because the pager and the views keep them while the data is rebuilt.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "modules/dailychallenge/themes/daily_theme_keys.h"

namespace plumbay {

class DailyChallengeCalendarDayAbstractBehaviour;

// What the month pager asks of each of its cells.
class ICellData {
 public:
  virtual ~ICellData() = default;
  // Along the scroll axis.
  virtual float GetCellSize() const = 0;
  virtual int GetTemplateId() const = 0;
};

enum class DailyChallengeScrollCellType { CalendarMonth = 1 };
enum class DailyChallengeDayState { Empty = 0, Day = 1 };

// The toasts that the calendar's pages ask the window for.
enum class DailyChallengeToastType { error, offline };
constexpr auto NamesOf(DailyChallengeToastType) {
  return NamesInOrder<DailyChallengeToastType>("error", "offline");
}

// The theme colours of the day cells, resolved once for all cells and again when the theme or date changes.
struct DailyChallengeCalendarDayColorConfig {
  // Resolves each colour by its key's name; a key that no theme holds gives a clear colour.
  void UpdateColors();

  DailyThemeColorKey KeyProgressBarBackSelected = DailyThemeColorKey::calendar_day_progress_bar_back_selected;
  DailyThemeColorKey KeyProgressBarBackDefault = DailyThemeColorKey::calendar_day_progress_bar_back_default;
  DailyThemeColorKey KeyProgressBarSelected = DailyThemeColorKey::calendar_day_progress_bar_select;
  DailyThemeColorKey KeyProgressBarDefault = DailyThemeColorKey::calendar_day_progress_bar_default;
  DailyThemeColorKey KeyCalendarDaySelected = DailyThemeColorKey::text_calendar_day_selected;
  DailyThemeColorKey KeyCalendarDayLocked = DailyThemeColorKey::text_calendar_day_locked;
  DailyThemeColorKey KeyCalendarDayUnlocked = DailyThemeColorKey::text_calendar_day_unlocked;
  DailyThemeColorKey KeyCalendarBackground = DailyThemeColorKey::back_calendar_month;

  Color ColorProgressBarBackSelected = Color::Clear();
  Color ColorProgressBarBackDefault = Color::Clear();
  Color ColorProgressBarSelected = Color::Clear();
  Color ColorProgressBarDefault = Color::Clear();
  Color ColorDaySelected = Color::Clear();
  Color ColorDayLocked = Color::Clear();
  Color ColorDayUnlocked = Color::Clear();
  Color ColorCalendarBackground = Color::Clear();

  bool operator==(const DailyChallengeCalendarDayColorConfig&) const = default;
};

struct DailyChallengeCalendarDayData {
  DailyChallengeCalendarDayData(DateTime date, float progress, DailyChallengeDayState state,
                                std::shared_ptr<DailyChallengeCalendarDayColorConfig> colorConfig,
                                bool ignoreProgressForAnimation)
      : Date(date),
        Progress(progress),
        IgnoreProgressForAnimation(ignoreProgressForAnimation),
        State(state),
        ColorConfig(std::move(colorConfig)) {}

  // The minimum date for a blank cell.
  DateTime Date;
  float Progress = 0;
  // A level just won shows as open until its star has landed.
  bool IgnoreProgressForAnimation = false;
  DailyChallengeDayState State = DailyChallengeDayState::Empty;
  // The flag asks for the click sound.
  std::function<void(DailyChallengeCalendarDayAbstractBehaviour&, bool)> OnClick;
  // The flag asks for animation.
  std::function<void(DailyChallengeCalendarDayAbstractBehaviour&, bool)> OnUpdateSelection;
  // Whether the calendar takes input.
  std::function<bool()> IsSubscribe;
  std::shared_ptr<DailyChallengeCalendarDayColorConfig> ColorConfig;
};

class DailyChallengeCalendarMonthData : public ICellData, public virtual Tracked {
 public:
  DailyChallengeCalendarMonthData(std::string dateKey, DateTime month,
                                  std::vector<std::shared_ptr<DailyChallengeCalendarDayData>> days,
                                  std::shared_ptr<DailyChallengeCalendarDayColorConfig> colorConfig)
      : DateKey(std::move(dateKey)),
        Month(month),
        Days(std::move(days)),
        ColorConfig(std::move(colorConfig)) {}

  float GetCellSize() const override { return ElementWidth; }
  int GetTemplateId() const override { return static_cast<int>(DailyChallengeScrollCellType::CalendarMonth); }

  bool CupImageRequired() const { return _cupImageRequired; }
  // Raises OnCupImageRequiredChanged only for a new value.
  void SetCupImageRequired(bool required);

  std::string DateKey;
  // The first day of the month.
  DateTime Month;
  // Blank cells up to the 1st's weekday, then one per day.
  std::vector<std::shared_ptr<DailyChallengeCalendarDayData>> Days;
  float ElementWidth = 0;
  std::function<bool()> IsSubscribe;
  // The level just won in this month, or the minimum date.
  DateTime CompletedLevelDate;
  std::function<void(DateTime, DailyChallengeToastType)> ToastRequest;
  // Month, loaded, immediately.
  std::function<void(DateTime, bool, bool)> CupImageStateChanged;
  Event<bool> OnCupImageRequiredChanged;
  bool IsAwardReceived = false;
  bool IsCompletedMonth = false;
  bool IsCompletedAllAvailableDays = false;
  std::shared_ptr<DailyChallengeCalendarDayColorConfig> ColorConfig;

 private:
  bool _cupImageRequired = false;
};

}  // namespace plumbay
