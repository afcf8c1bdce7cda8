// The time left of a tournament as banners and screens show it: two units, the larger whole and the smaller
// padded, chosen by the span's length. Right-to-left languages put the smaller unit first. The larger number
// is the whole count of its unit, so that exactly an hour reads as 60 minutes and exactly a day as 24 hours.
#pragma once

#include <memory>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/ref.h"

namespace plumbay {

class ILocalizationController;

struct TimeUnitTexts {
  std::string Day, Hour, Minute, Second;
  bool Arabic = false;
  bool HinduDigits = false;
};

// Empty for a negative span.
std::string FormatTimeLeft(TimeSpan span, const TimeUnitTexts& units);

// Keeps the unit texts of the current language.
class FormatterUtils : public Tracked {
 public:
  explicit FormatterUtils(Ref<ILocalizationController> localization);

  // Reads the unit texts again, as after a language change.
  void Update();
  std::string FormatTime(TimeSpan span) const { return FormatTimeLeft(span, _units); }

 private:
  Ref<ILocalizationController> _localization;
  TimeUnitTexts _units;
};

}  // namespace plumbay
