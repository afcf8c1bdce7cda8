/*
 * Formats a number in English form, then swaps in separators cached by ConfigureCultureInfo; until
 * that is called both are empty and the English ones stay.
 */
#include "modules/localization/culture/culture_number_formatter.h"

#include "modules/localization/providers/localization_file_provider.h"

namespace plumbay {

void CultureNumberFormatter::ConfigureCultureInfo() {
  _groupSeparator = _provider->GetSeparator(SeparatorType::NumberGroupSeparator);
  _decimalSeparator = _provider->GetSeparator(SeparatorType::NumberDecimalSeparator);
}

std::string CultureNumberFormatter::FormatNumber(const FormatArgument& number,
                                                 std::string_view pattern) const {
  std::string text;
  // One pass, so a swapped separator is not swapped back: with "." and ",", "1,234.5" becomes
  // "1.234,5".
  for (const char character : ToText(number, pattern)) {
    if (character == ',' && !_groupSeparator.empty()) {
      text += _groupSeparator;
    } else if (character == '.' && !_decimalSeparator.empty()) {
      text += _decimalSeparator;
    } else {
      text += character;
    }
  }
  return text;
}

}  // namespace plumbay
