/*
 * Ranks files by how closely their languages match the device's, and tests files against codes.
 * SelectPreferredFiles puts each matching language of a file into the slot of its best level, and
 * SelectPreferredFile takes the first filled slot.
 */
#include "modules/localization/files/localization_file_selector.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace plumbay {

namespace LocalizationFileSelector {

Matches SelectPreferredFiles(LocalizationLanguage deviceLanguage, const LocalizationFileList& files) {
  // Matching is case-sensitive and files state lower case, so a device script Hant must become
  // hant first. The parameter is a copy, so the caller's value stays as it was.
  deviceLanguage.FixValues();
  Matches matches;
  for (const auto& file : files) {
    for (const LocalizationLanguage& language : file->Languages()) {
      // The order is the ranking, since find stops at the first true. For device pt with country
      // br, a file language pt with br lands in slot 0, bare pt in 3, and pt with country pt in 4.
      const std::array levels{language == deviceLanguage, language.IsMatchCodeAndScript(deviceLanguage),
                              language.IsMatchCodeAndCountry(deviceLanguage),
                              language.IsMatchOnlyOneCode(deviceLanguage),
                              language.IsMatchCode(deviceLanguage)};
      const auto level = std::ranges::find(levels, true);
      if (level != levels.end()) matches[level - levels.begin()] = file;
    }
  }
  return matches;
}

std::shared_ptr<ILocalizationTextFile> SelectPreferredFile(LocalizationLanguage deviceLanguage,
                                                           const LocalizationFileList& files) {
  // The returned array lives until the loop ends, and empty slots are passed over.
  for (const auto& file : SelectPreferredFiles(std::move(deviceLanguage), files)) {
    if (file) return file;
  }
  return nullptr;
}

}  // namespace LocalizationFileSelector

bool EqualsCode(const ILocalizationFile& file, std::string_view code) {
  // Only the file's side is trimmed and case counts: "en, engb" answers to "engb" but not to
  // "ENGB".
  return std::ranges::any_of(file.LanguageCodes(), [&](const std::string& own) { return Trim(own) == code; });
}

bool EqualsStartOfCode(const ILocalizationFile& file, std::string_view code) {
  // Only the file's side is lowered, so the caller passes lower case; "en" then matches a primary
  // code "enGB".
  return std::ranges::any_of(Split(ToLower(file.LanguageCode()), ILocalizationFile::Delimiter),
                             [&](const std::string& own) { return Trim(own).starts_with(code); });
}

}  // namespace plumbay
