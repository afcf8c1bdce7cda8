/*
 * Answers questions about the current file, the default file and the whole set, using the state
 * that the base class holds. Initialize settles the default file and then lets the language
 * detector's list decide the first current one. Questions about a file that is not there get an
 * empty answer. The lists are built afresh on each call and follow the order of the files.
 */
#include "modules/localization/providers/localization_text_file_provider.h"

#include <algorithm>

namespace plumbay {

using Codes = std::vector<std::string>;
using Languages = std::vector<LocalizationLanguage>;

// The two flags are copied here because the set of files itself is not kept.
LocalizationTextFileProvider::LocalizationTextFileProvider(
    std::shared_ptr<ILanguageDetector> languageDetector, const ILocalizationFiles& files,
    Ref<CultureInfoConfig> cultureInfoConfig)
    : LocalizationTextFileProviderBase(files),
      _languageDetector(std::move(languageDetector)),
      _cultureInfoConfig(std::move(cultureInfoConfig)),
      _useHindu(files.UseHindu()),
      _useHijriCalendar(files.UseHijriCalendar()) {}

void LocalizationTextFileProvider::Initialize() {
  if (std::exchange(_isInitialized, true)) return;
  // Must come first: choosing a language falls back on the default file, and without it a device
  // whose languages all fail would start with no texts.
  ConfigureDefaultCode();
  ChooseFirstLanguage(*_languageDetector);
}

std::string LocalizationTextFileProvider::GetActualCode() const {
  return ActualFile() ? ActualFile()->LanguageCode() : "";
}

Codes LocalizationTextFileProvider::GetActualCodes() const {
  return ActualFile() ? ActualFile()->LanguageCodes() : Codes();
}

Languages LocalizationTextFileProvider::GetActualLanguages() const {
  return ActualFile() ? ActualFile()->Languages() : Languages();
}

std::string LocalizationTextFileProvider::GetActualFileCode() const {
  return ActualFile() ? ActualFile()->FileCode() : "";
}

std::string LocalizationTextFileProvider::GetSeparator(SeparatorType type) const {
  // Looked up by the file's primary code, so every code that one file serves gets the same
  // separators.
  return _cultureInfoConfig ? _cultureInfoConfig->FindSeparator(GetActualCode(), type) : "";
}

std::string LocalizationTextFileProvider::GetDefaultCode() const {
  return DefaultFile() ? DefaultFile()->LanguageCode() : "";
}

Languages LocalizationTextFileProvider::GetDefaultLanguages() const {
  return DefaultFile() ? DefaultFile()->Languages() : Languages();
}

Codes LocalizationTextFileProvider::GetLanguagesList() const {
  Codes codes;
  // Nothing is filtered, so a code listed by two files appears twice. Files with the codes "en",
  // "enus" and "ru" give all three here, while the unique list has only the primary code of each
  // file.
  for (const File& file : Files()) std::ranges::copy(file->LanguageCodes(), std::back_inserter(codes));
  return codes;
}

Codes LocalizationTextFileProvider::GetLanguagesListUnique() const {
  Codes codes;
  std::ranges::transform(Files(), std::back_inserter(codes), &ILocalizationFile::LanguageCode);
  return codes;
}

Languages LocalizationTextFileProvider::GetLanguages() const {
  Languages languages;
  for (const File& file : Files()) std::ranges::copy(file->Languages(), std::back_inserter(languages));
  return languages;
}

Languages LocalizationTextFileProvider::GetLanguagesUnique() const {
  Languages languages;
  for (const File& file : Files()) {
    // A file without languages is skipped, as front() needs an element. The result can therefore
    // be shorter than GetLanguagesListUnique, and the two must not be matched by index.
    if (!file->Languages().empty()) languages.push_back(file->Languages().front());
  }
  return languages;
}

Codes LocalizationTextFileProvider::GetAllFileCodes() const {
  Codes codes;
  std::ranges::transform(Files(), std::back_inserter(codes), &ILocalizationFile::FileCode);
  return codes;
}

}  // namespace plumbay
