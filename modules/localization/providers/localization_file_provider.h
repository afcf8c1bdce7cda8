// What a localization controller stands on: one set of language files, of which one is current. While none
// has loaded, codes and lists about the current file are empty and the language runs from left to right.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modules/localization/culture/culture_info_config.h"
#include "modules/localization/files/localization_data.h"
#include "modules/localization/files/localization_language.h"

namespace plumbay {

class ILocalizationFileProvider {
 public:
  virtual ~ILocalizationFileProvider() = default;

  // Chooses the first language. Later calls do nothing.
  virtual void Initialize() = 0;
  // Takes any form of a code ("pt-BR"); one that no file serves selects the default.
  virtual void SetActualLocalization(std::string_view code) = 0;
  // `value` is empty when the answer is false.
  virtual bool TryGetValue(std::string_view key, std::string& value) const = 0;

  virtual bool IsArabic() const = 0;
  virtual std::string GetActualCode() const = 0;
  virtual std::vector<std::string> GetActualCodes() const = 0;
  virtual std::vector<LocalizationLanguage> GetActualLanguages() const = 0;
  virtual std::string GetActualFileCode() const { return {}; }
  virtual const TextsByKey& GetActualLocalization() const = 0;
  // Empty when the English one applies.
  virtual std::string GetSeparator(SeparatorType type) const = 0;

  virtual std::string GetDefaultCode() const = 0;
  virtual std::vector<LocalizationLanguage> GetDefaultLanguages() const = 0;

  // Whether a file has exactly this code.
  virtual bool IsExist(std::string_view code) const = 0;
  // All codes or languages, file after file; the unique lists have one entry per file.
  virtual std::vector<std::string> GetLanguagesList() const = 0;
  virtual std::vector<std::string> GetLanguagesListUnique() const = 0;
  virtual std::vector<LocalizationLanguage> GetLanguages() const = 0;
  virtual std::vector<LocalizationLanguage> GetLanguagesUnique() const = 0;
  virtual std::vector<std::string> GetAllFileCodes() const { return {}; }

  virtual bool UseHindu() const = 0;
  virtual bool UseHijriCalendar() const = 0;
};

}  // namespace plumbay
