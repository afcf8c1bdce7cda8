// The texts of AwardsManager: from the localization controller or from the award's catalogue entry.
#include "engine/base/date_time_calendar.h"
#include "engine/base/format.h"
#include "modules/awards/awards_manager.h"
#include "modules/awards/awards_meta_manager.h"
#include "modules/core/application/application_utils.h"
#include "modules/core_graphics/arabic_support.h"
#include "modules/localization/localization_controller.h"
#include "modules/localization/right_to_left/text_ext.h"

namespace plumbay::awards {
namespace {

using Keys = AwardsManager::AmLocalizationKeys;

// A pattern from a language file that the formatter refuses is shown as it stands.
template <class... Args>
std::string FormatText(const std::string& pattern, const Args&... arguments) {
  FormatResult result = TryFormat(pattern, arguments...);
  if (!result) return pattern;
  // Returning a member of a local object copies it unless it is moved explicitly.
  return std::move(result.Text);
}

}  // namespace

// Without a controller the answer is false, so wherever this gives true the controller can be used
// without another null check. ArabicFix and GetCollectedDateTextLocalized rely on that.
bool AwardsManager::IsArabic() const {
  return _setup.LocalizationController && _setup.LocalizationController->IsArabic();
}

std::string AwardsManager::ArabicFix(std::string_view text) const {
  if (!IsArabic() || text.empty()) return std::string(text);
  return ArabicSupport::Fix(text, false, _setup.LocalizationController->UseHindu());
}

// Gives an empty string without a controller; otherwise the text comes back already fixed for
// Arabic and must not be passed through ArabicFix again.
std::string AwardsManager::GetLocalization(Keys key) const {
  if (!_setup.LocalizationController) return {};
  return ArabicFix(_setup.LocalizationController->GetValueByKey(key));
}

std::string AwardsManager::GetLocalizedRetryTitle(bool isOffline) const {
  return GetLocalization(isOffline ? Keys::um_awards_toast_network_no_title
                                   : Keys::um_awards_toast_network_bad_title);
}

std::string AwardsManager::GetLocalizedRetryDescription(bool isOffline) const {
  return GetLocalization(isOffline ? Keys::um_awards_toast_network_no_desc
                                   : Keys::um_awards_toast_network_bad_desc);
}

std::string AwardsManager::GetDcCompleted() const { return GetLocalization(Keys::um_awards_dc_completed); }

std::string AwardsManager::GetProgressTextLocalized(int current, int required) const {
  if (!_setup.LocalizationController) return {};
  // The numbers go into the pattern before the fix, so that ArabicFix sees the finished line,
  // digits included.
  return ArabicFix(FormatText(_setup.LocalizationController->GetValueByKey(Keys::awards_challenges_progress),
                              current, required));
}

std::string AwardsManager::GetProgressTextLocalized(const AwardChallengeModel& award) const {
  return GetProgressTextLocalized(award.CurrentValue, award.RequiredValue);
}

// The key is the prefix's name plus the month in two digits: month 3 gives the prefix followed by
// "03", month 12 the prefix followed by "12". With withFix false the raw text is returned, for a
// caller that fixes the whole text it builds from it.
std::string AwardsManager::GetMonthLocalized(int month, bool fullname, bool withFix) const {
  if (!_setup.LocalizationController) return {};
  const std::string key =
      Format("{0}{1:00}", NameOf(fullname ? Keys::month_full_ : Keys::month_short_), month);
  const std::string text = _setup.LocalizationController->GetValueByKey(key);
  return withFix ? ArabicFix(text) : text;
}

// The mask gets day, month and year as arguments 0, 1 and 2, so each language chooses their order:
// "{0}.{1}.{2}" with 5, 3, 2024 gives "5.3.2024". The result is not fixed for Arabic;
// GetCollectedDateTextLocalized does that once, on the whole date.
std::string AwardsManager::GetNewDateLocalized(int day, int month, int year) const {
  if (!_setup.LocalizationController) return {};
  return FormatText(_setup.LocalizationController->GetValueByKey(Keys::awards_date_mask), day, month, year);
}

std::string AwardsManager::GetCollectedDateTextLocalized(uint64_t endDateLong) const {
  // IsArabic stands first because it also proves that the controller exists. The Hijri calendar
  // needs both the language and the controller's setting.
  const bool hijri = IsArabic() && _setup.LocalizationController->UseHijriCalendar();
  const CalendarDate shown =
      DateIn(hijri ? CalendarKind::Hijri : CalendarKind::Gregorian, ToDateTimeFromUnix(endDateLong));
  return ArabicFix(GetNewDateLocalized(shown.Day, shown.Month, shown.Year));
}

// The text is returned as the controller gives it, without the Arabic fix.
std::string AwardsManager::LocalizeSectionHeader(std::string_view key) const {
  return _setup.LocalizationController ? _setup.LocalizationController->GetValueByKey(key) : std::string();
}

std::string AwardsManager::GetAwardLocalized(const AbstractAwardModel& award) const {
  const auto meta = _metaManager ? _metaManager->ProvideMeta(award.AwardId()) : nullptr;
  if (!meta) return {};
  // Tournament awards share one localized text, so a title in their own entry is not read.
  if (meta->Type() == NameOf(AwardBackendType::tournaments))
    return GetLocalization(Keys::tournaments_award_key);
  const auto& texts = meta->Localization();
  const auto title = texts.find("title");
  // An entry without a title gives an empty string, just like an award without an entry.
  return title == texts.end() ? std::string() : ArabicFix(title->second);
}

std::string AwardsManager::GetLocalizedTab(AwardsTabType tab) const {
  std::string name(NameOf(tab));
  // The parameter is an unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char may hold.
  std::ranges::transform(name, name.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const std::string key = std::string(NameOf(Keys::awards_tab_)) + name;
  std::string text = _setup.LocalizationController ? _setup.LocalizationController->GetValueByKey(key) : "";
  // A missing text, or a missing controller, shows the key itself instead of an empty tab.
  return ArabicFix(text.empty() ? key : text);
}

std::string AwardsManager::GetYearLocalized(std::string_view year) const { return ArabicFix(year); }

float AwardsManager::FixMultilineTextExtended(Text& text, float width) const {
  // The lines are fixed before the measurement, so that the returned height belongs to the text as
  // it will be shown.
  if (IsArabic()) TextExt::FixArabicLines(text, true);
  return text.PreferredSize(width).y;
}

ToastType AwardsManager::ConfigureToastTexts(ToastControllerSettings& settings) const {
  // The connection is asked once, so the title, the description and the returned toast type agree
  // even if it changes meanwhile.
  const bool offline = !ApplicationUtils::IsInternetConnection();
  settings.TitleText = GetLocalizedRetryTitle(offline);
  settings.DescriptionText = GetLocalizedRetryDescription(offline);
  return offline ? ToastType::offline : ToastType::error;
}

}  // namespace plumbay::awards
