// The module's texts. They arrive with an event's packs (the banner pack's set first, the localization pack's
// full set later) and join the game's localization as extra providers of the group "liveops", with the game's
// own table behind them. The few texts needed often (timer units, counter mask and suffixes, the map's stage
// mask) are kept and refreshed on every language change. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/enum_names.h"
#include "engine/base/event.h"

namespace plumbay {

class ILocalizationFiles;

// The key is the name, spelled as the packs spell it ("notiffication" included).
enum class LiveOpsLKeys {
  liveops_completed_button_ok,
  liveops_completed_title,
  liveops_completed_text,
  liveops_end_nexttime_title,
  liveops_end_nexttime_text1,
  liveops_end_nexttime_text2,
  liveops_end_nexttime_button,
  liveops_notiffication_start_body,
  liveops_notiffication_day_2_body,
  liveops_notiffication_5daysleft_title,
  liveops_notiffication_5daysleft_body,
  liveops_notiffication_3daysleft_title,
  liveops_notiffication_3daysleft_body,
  liveops_notiffication_1dayleft_title,
  liveops_notiffication_1dayleft_body,
  liveops_active_timer_d,
  liveops_active_timer_h,
  liveops_active_timer_m,
  liveops_active_timer_s,
  liveops_postcard_progress,
  liveops_notiffication_start_title,
  liveops_notiffication_day_2_title,
  liveops_counter_mask,
  liveops_counter_k,
  liveops_counter_m,
  liveops_map_stage_mask,
  liveops_title,
};
constexpr auto NamesOf(LiveOpsLKeys) {
  return NamesInOrder<LiveOpsLKeys>(
      "liveops_completed_button_ok", "liveops_completed_title", "liveops_completed_text",
      "liveops_end_nexttime_title", "liveops_end_nexttime_text1", "liveops_end_nexttime_text2",
      "liveops_end_nexttime_button", "liveops_notiffication_start_body", "liveops_notiffication_day_2_body",
      "liveops_notiffication_5daysleft_title", "liveops_notiffication_5daysleft_body",
      "liveops_notiffication_3daysleft_title", "liveops_notiffication_3daysleft_body",
      "liveops_notiffication_1dayleft_title", "liveops_notiffication_1dayleft_body", "liveops_active_timer_d",
      "liveops_active_timer_h", "liveops_active_timer_m", "liveops_active_timer_s",
      "liveops_postcard_progress", "liveops_notiffication_start_title", "liveops_notiffication_day_2_title",
      "liveops_counter_mask", "liveops_counter_k", "liveops_counter_m", "liveops_map_stage_mask",
      "liveops_title");
}

namespace LiveOpsLocalization {

inline constexpr std::string_view ProviderType = "liveops";
inline constexpr std::string_view BannerProvider = "banner";
inline constexpr std::string_view FullProvider = "full";

// Follows the game's language changes from now on.
void Initialize();
void AddBannerLocalization(const ILocalizationFiles& files);
// Replaces the banner's texts.
void AddEventLocalization(const ILocalizationFiles& files);
void RemoveBannerLocalizationIfExists();
void RemoveEventLocalizationIfExists();

// Empty when neither the packs nor the game's table has the key.
std::string GetTranslation(LiveOpsLKeys key);
std::string GetTranslationWithFix(LiveOpsLKeys key);
// A key that a pack's template names.
std::string GetTranslation(std::string_view key);
std::string GetTranslationWithFix(std::string_view key);
std::string GetEventTitle(bool withFix);
std::string FixArabic(std::string_view value);
bool IsArabic();
// The game's language; without a localization controller nothing changes and the lists are empty.
void SetCurrentLanguage(std::string_view langCode);
std::vector<std::string> GetCurrentLanguageAsList();
// Each code once, in the controller's order.
std::vector<std::string> GetLanguageCodes();

// "3d 05h", "1h 30m", "59m 05s"; empty for a negative time. Right-to-left languages put each unit first.
std::string FormatTimer(TimeSpan dt);
std::string FormatMapStageLocker(int next, int from);

struct CounterValues {
  std::int64_t Number = 0;
  std::int64_t FirstDecimal = 0;
  bool Shortened = false;
  std::string Suffix;
};
CounterValues GetCounterValuesFormatted(std::int64_t value);
// "+1.2K": the downloaded mask of sign, number and suffix.
std::string FormatCounterWithFix(bool withPlus, std::int64_t value);
std::string FormatNumber(std::int64_t first, std::int64_t second);

// After every refresh of the texts.
Event<>& LanguageChanged();

}  // namespace LiveOpsLocalization
}  // namespace plumbay
