/*
 * Implements the descriptors, which differ in where their codes and texts come from. One splits
 * its stored code string, another derives its codes from its languages, and the last builds a text
 * asset from a provider's string. The stored ones load their asset when File is called.
 */
#include "modules/localization/files/localization_file.h"

#include "engine/base/strings.h"
#include "modules/localization/fonts/font_file.h"

namespace plumbay {

void StoredLocalizationFile::Describe(TypeBuilder<StoredLocalizationFile>& type) {
  type.Field("languages", &StoredLocalizationFile::_languages)
      .Field("languageCode", &StoredLocalizationFile::_languageCode)
      .Field("file", &StoredLocalizationFile::_file)
      .Field("isArabic", &StoredLocalizationFile::_isArabic)
      .Field("isDefault", &StoredLocalizationFile::_isDefault);
}

StoredLocalizationFile::StoredLocalizationFile(std::vector<LocalizationLanguage> languages,
                                               std::string languageCode, LazyRef<TextAsset> file,
                                               bool isArabic, bool isDefault)
    : _languageCode(std::move(languageCode)),
      _languages(std::move(languages)),
      _file(std::move(file)),
      _isArabic(isArabic),
      _isDefault(isDefault) {}

std::string StoredLocalizationFile::FileCode() const {
  // File is virtual and may load the asset just to read its name; an empty reference gives an
  // empty code.
  const Ref<TextAsset> file = File();
  return file ? file->Name() : "";
}

std::vector<std::string> LocalizationTextFile::LanguageCodes() const {
  // Entries are not trimmed here: "en, engb" gives "en" and " engb", and EqualsCode trims them
  // when it compares.
  return Split(_languageCode, Delimiter);
}

void LocalizationTextFontFile::Describe(TypeBuilder<LocalizationTextFontFile>& type) {
  type.Base<StoredLocalizationFile>().OptionalField("fontFile", &LocalizationTextFontFile::_fontFile);
}

std::string LocalizationTextFontFile::LanguageCodeFull() const {
  // Delimiter is a single char without a terminating zero, so its length of 1 goes with its
  // address. Languages en and en with country gb give "en,engb".
  return Join(LanguageCodes(), {&Delimiter, 1});
}

std::vector<std::string> LocalizationTextFontFile::LanguageCodes() const {
  std::vector<std::string> codes;
  for (const LocalizationLanguage& language : Languages()) codes.push_back(language.ToString());
  return codes;
}

Ref<FontFileAbstract> LocalizationTextFontFile::GetFontFile() const { return _fontFile.Load(); }

Ref<TextAsset> SimpleLocalizationTextFile::File() const {
  // The provider is asked once and its asset reused until UnloadFiles drops it; the next call then
  // asks again. The member is mutable because File is const.
  if (!_made) _made = std::make_shared<TextAsset>(_source->GetTextFileString());
  return _made;
}

}  // namespace plumbay
