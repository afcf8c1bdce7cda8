// Numbers in English form, but with the separators of the current language. The device's region plays no
// part.
#pragma once

#include <memory>
#include <string>

#include "engine/base/format.h"

namespace plumbay {

class ILocalizationFileProvider;

class CultureNumberFormatter {
 public:
  explicit CultureNumberFormatter(std::shared_ptr<const ILocalizationFileProvider> provider)
      : _provider(std::move(provider)) {}

  // Takes up the separators of the language that is current now.
  void ConfigureCultureInfo();
  // With a pattern of format.h; "N0" gives grouped digits without decimals.
  std::string FormatNumber(const FormatArgument& number, std::string_view pattern) const;

 private:
  std::shared_ptr<const ILocalizationFileProvider> _provider;
  std::string _groupSeparator;  // Empty keeps the English one.
  std::string _decimalSeparator;
};

}  // namespace plumbay
