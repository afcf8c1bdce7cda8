/*
 * Resolves the day cells' theme colours into the shared colour record and lets a month record
 * announce when its cup image becomes needed or no longer needed.
 */
#include "modules/dailychallenge/calendar/daily_challenge_calendar_records.h"

#include "modules/themes/theme_manager.h"

namespace plumbay {

void DailyChallengeCalendarDayColorConfig::UpdateColors() {
  const auto resolve = [](DailyThemeColorKey key) {
    return ThemeManager::GetColorStatic(key).value_or(Color::Clear());
  };
  ColorProgressBarBackSelected = resolve(KeyProgressBarBackSelected);
  ColorProgressBarBackDefault = resolve(KeyProgressBarBackDefault);
  ColorProgressBarSelected = resolve(KeyProgressBarSelected);
  ColorProgressBarDefault = resolve(KeyProgressBarDefault);
  ColorDaySelected = resolve(KeyCalendarDaySelected);
  ColorDayLocked = resolve(KeyCalendarDayLocked);
  ColorDayUnlocked = resolve(KeyCalendarDayUnlocked);
  ColorCalendarBackground = resolve(KeyCalendarBackground);
}

void DailyChallengeCalendarMonthData::SetCupImageRequired(bool required) {
  if (required == _cupImageRequired) return;
  // Stored before the event is raised, so a handler that reads CupImageRequired or sets the same
  // value again finds the new state and starts no loop.
  _cupImageRequired = required;
  OnCupImageRequiredChanged(required);
}

}  // namespace plumbay
