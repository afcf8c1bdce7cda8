/*
 * Turns a time span into a short text of two neighbouring units, such as days and hours. Choose
 * picks the units and their numbers, and FormatTimeLeft joins them in one of three layouts.
 * FormatterUtils reads the unit texts when it is made and again when the language changes, and
 * passes them on to FormatTimeLeft.
 */
#include "modules/tournaments/util/formatter_utils.h"

#include "engine/base/format.h"
#include "modules/core_graphics/arabic_support.h"
#include "modules/localization/localization_controller.h"

namespace plumbay {
namespace {

constexpr int64_t MinutesPerHour = 60;
constexpr int64_t MinutesPerDay = 1440;

struct Pair {
  int64_t major;
  const std::string& majorUnit;
  int64_t minor;
  const std::string& minorUnit;
};

// Both tests are strict and on whole minutes: 60 minutes and 30 seconds stays in minutes and
// seconds, while 61 minutes gives 1 hour and 1 minute. The result refers to strings inside
// `units`, which must outlive it.
Pair Choose(TimeSpan span, const TimeUnitTexts& units) {
  const int64_t minutes = span.Ticks() / TimeSpan::TicksPerMinute;
  if (minutes > MinutesPerDay)
    return {span.Ticks() / TimeSpan::TicksPerDay, units.Day, span.Hours(), units.Hour};
  if (minutes > MinutesPerHour) {
    return {span.Ticks() / TimeSpan::TicksPerHour, units.Hour, span.Minutes(), units.Minute};
  }
  return {minutes, units.Minute, span.Seconds(), units.Second};
}

std::string Shaped(std::string_view text) { return ArabicSupport::Fix(text, false, true); }

}  // namespace

std::string FormatTimeLeft(TimeSpan span, const TimeUnitTexts& units) {
  if (span.Ticks() < 0) return {};
  const Pair pair = Choose(span, units);
  if (!units.Arabic)
    return Format("{0}{1} {2:00}{3}", pair.major, pair.majorUnit, pair.minor, pair.minorUnit);
  if (!units.HinduDigits)
    return Format("{0}{1:00} {2}{3}", pair.minorUnit, pair.minor, pair.majorUnit, pair.major);
  // Only the digits are shaped here, as Update has already shaped the unit texts.
  return pair.minorUnit + Shaped(Format("{0:00}", pair.minor)) + " " + pair.majorUnit +
         Shaped(Format("{0}", pair.major));
}

FormatterUtils::FormatterUtils(Ref<ILocalizationController> localization)
    : _localization(std::move(localization)) {
  _localization->OnLanguageChange.Add(this, &FormatterUtils::Update);
  Update();
}

void FormatterUtils::Update() {
  const bool arabic = _localization->IsArabic();
  const bool hindu = _localization->UseHindu();
  const auto text = [&](std::string_view key) {
    std::string value = _localization->GetValueByKey(key);
    return arabic ? ArabicSupport::Fix(value, false, hindu) : value;
  };
  // Filled by position, so the order must follow the members of TimeUnitTexts.
  _units = {text("tournaments_active_timer_d"),
            text("tournaments_active_timer_h"),
            text("tournaments_active_timer_m"),
            text("tournaments_active_timer_s"),
            arabic,
            hindu};
}

}  // namespace plumbay
