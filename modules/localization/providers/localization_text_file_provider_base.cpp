/*
 * Turns a wish for a language into a current file with its texts. A code is formatted, matched to
 * a file's primary code by FixCode and then tried by TrySetCode, while a language goes through the
 * file selector. Both paths end in TrySetLanguage, the only place where the current file and its
 * data change.
 */
#include "modules/localization/providers/localization_text_file_provider_base.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "modules/localization/files/localization_file_selector.h"

namespace plumbay {
namespace {

bool Lists(const ILocalizationFile& file, std::string_view code) {
  return std::ranges::count(file.LanguageCodes(), code) != 0;
}

}  // namespace

std::string LocalizationTextFileProviderBase::FormatLangCode(std::string_view code,
                                                             std::vector<std::string>& parts) {
  // "zh-Hans-CN" becomes "zh_hans_cn" and then three parts. The result is "zhhans": the third part
  // is left to `parts` alone.
  parts = Split(Replace(Replace(ToLower(code), " ", "_"), "-", "_"), '_');
  return parts.size() > 1 ? parts[0] + parts[1] : parts[0];
}

std::optional<std::string> LocalizationTextFileProviderBase::ParseLanguageCode(std::string_view code) const {
  // The kind of match is the outer loop, so an exact match in the last file beats a mere beginning
  // in the first. With files for "ptbr" and "pt", in that order, "pt" gives the second.
  for (const auto matches : {EqualsCode, EqualsStartOfCode}) {
    for (const File& file : _files) {
      if (matches(*file, code)) return file->LanguageCode();
    }
  }
  return std::nullopt;
}

std::optional<std::string> LocalizationTextFileProviderBase::FixCode(std::string_view code) const {
  std::vector<std::string> parts;
  const std::optional<std::string> fixed = ParseLanguageCode(FormatLangCode(code, parts));
  // With "ptbr" as the only Portuguese file, "pt-PT" fails as "ptpt", but its first part "pt"
  // begins "ptbr" and finds it. An empty primary code counts as a failure too.
  return fixed && !fixed->empty() ? fixed : ParseLanguageCode(parts[0]);
}

void LocalizationTextFileProviderBase::ConfigureDefaultCode() {
  const auto found = std::ranges::find_if(_files, &ILocalizationFile::IsDefault);
  if (found != _files.end()) _defaultFile = *found;
}

void LocalizationTextFileProviderBase::ParseLanguages(const std::vector<LocalizationLanguage>& languages) {
  if (!TrySetLanguages(languages) && _defaultFile) TrySetLanguages(_defaultFile->Languages());
}

void LocalizationTextFileProviderBase::ParseLanguageCodes(const std::vector<std::string>& preferredCodes) {
  for (const std::string& code : preferredCodes) {
    const std::optional<std::string> fixed = FixCode(code);
    // A code that matches a file which does not load is no success, and the next preferred code
    // gets its turn.
    if (fixed && TrySetCode(*fixed)) return;
  }
  if (_defaultFile) TrySetCode(_defaultFile->LanguageCode());
}

void LocalizationTextFileProviderBase::TryUpdateLanguageCode(std::string_view code) {
  // Only the exact primary code stops here. Another form of it, or a further code of the same
  // file, goes on and loads the file again.
  if (code.empty() || (_actualFile && code == _actualFile->LanguageCode())) return;
  // The texts in use are held in _actualLocalizationData, so they remain available if nothing
  // loads afterwards.
  for (const File& file : _files) file->UnloadFiles();
  ParseLanguageCodes({std::string(code)});
}

bool LocalizationTextFileProviderBase::TryGetValueByKey(std::string_view key, std::string& value) const {
  const TextsByKey& texts = _actualLocalizationData.LocalizationDictionary;
  const auto found = texts.find(key);
  // A key whose text is empty still counts as found, so the answer is true with an empty value.
  value = found == texts.end() ? "" : found->second;
  return found != texts.end();
}

bool LocalizationTextFileProviderBase::HasCode(std::string_view code) const {
  return std::ranges::any_of(_files, [&](const File& file) { return Lists(*file, code); });
}

bool LocalizationTextFileProviderBase::TrySetLanguages(const std::vector<LocalizationLanguage>& languages) {
  return std::ranges::any_of(languages, [this](const LocalizationLanguage& language) {
    const File file = LocalizationFileSelector::SelectPreferredFile(language, _files);
    return file && TrySetLanguage(file);
  });
}

bool LocalizationTextFileProviderBase::TrySetCode(std::string_view code) {
  return std::ranges::any_of(_files,
                             [&](const File& file) { return Lists(*file, code) && TrySetLanguage(file); });
}

bool LocalizationTextFileProviderBase::TrySetLanguage(const File& file) {
  // Loaded into a local first, so that a failure leaves the old file and its texts together.
  std::optional<LocalizationData> data = CreateData(*file);
  if (!data) return false;
  _actualLocalizationData = std::move(*data);
  _actualFile = file;
  return true;
}

}  // namespace plumbay
