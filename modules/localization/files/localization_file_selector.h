// Finds the file for a language or for a code.
#pragma once

#include <array>
#include <string_view>

#include "modules/localization/files/localization_files.h"

namespace plumbay {

namespace LocalizationFileSelector {

// The last file that matches at each level, best level first: exactly, by code and script, by code and
// country, as a bare code, by code.
using Matches = std::array<std::shared_ptr<ILocalizationTextFile>, 5>;
Matches SelectPreferredFiles(LocalizationLanguage deviceLanguage, const LocalizationFileList& files);

// The best of those; null if no file has the language's code.
std::shared_ptr<ILocalizationTextFile> SelectPreferredFile(LocalizationLanguage deviceLanguage,
                                                           const LocalizationFileList& files);

}  // namespace LocalizationFileSelector

// Whether one of the file's codes, trimmed, is this one.
bool EqualsCode(const ILocalizationFile& file, std::string_view code);
// Whether its primary code, trimmed and in lower case, starts with this one.
bool EqualsStartOfCode(const ILocalizationFile& file, std::string_view code);

}  // namespace plumbay
