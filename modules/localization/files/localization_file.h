// Descriptors of language files: which languages a file serves, and where its texts are. "Arabic" stands for
// every language that is written from right to left.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "modules/localization/files/localization_language.h"

namespace plumbay {

class FontFileAbstract;

class ILocalizationFile {
 public:
  static constexpr char Delimiter = ',';

  virtual ~ILocalizationFile() = default;

  virtual const std::vector<LocalizationLanguage>& Languages() const = 0;
  // The primary one of its LanguageCodes.
  virtual std::string LanguageCode() const = 0;
  virtual std::string LanguageCodeFull() const = 0;
  // Every code that the file answers to.
  virtual std::vector<std::string> LanguageCodes() const = 0;
  virtual bool IsArabic() const = 0;
  virtual bool IsDefault() const = 0;
  // The name of its text asset.
  virtual std::string FileCode() const = 0;
};

class ILocalizationTextFile : public ILocalizationFile {
 public:
  virtual Ref<TextAsset> File() const = 0;
  // Lets go of what was loaded for this language.
  virtual void UnloadFiles() {}
};

// What the descriptors that are written in assets have in common.
class StoredLocalizationFile : public ILocalizationTextFile {
 public:
  static void Describe(TypeBuilder<StoredLocalizationFile>& type);

  StoredLocalizationFile() = default;
  StoredLocalizationFile(std::vector<LocalizationLanguage> languages, std::string languageCode,
                         LazyRef<TextAsset> file, bool isArabic, bool isDefault);

  const std::vector<LocalizationLanguage>& Languages() const override { return _languages; }
  bool IsArabic() const override { return _isArabic; }
  bool IsDefault() const override { return _isDefault; }
  std::string FileCode() const override;
  Ref<TextAsset> File() const override { return _file.Load(); }

 protected:
  std::string _languageCode;

 private:
  std::vector<LocalizationLanguage> _languages;
  LazyRef<TextAsset> _file;
  bool _isArabic = false;
  bool _isDefault = false;
};

// Its code is a list, "en,engb", whose first entry is the primary one.
class LocalizationTextFile : public StoredLocalizationFile {
 public:
  using StoredLocalizationFile::StoredLocalizationFile;

  std::string LanguageCode() const override { return _languageCode.substr(0, _languageCode.find(Delimiter)); }
  std::string LanguageCodeFull() const override { return _languageCode; }
  std::vector<std::string> LanguageCodes() const override;
};

// It answers to the codes of its languages, of which its own code must be one.
class LocalizationTextFontFile : public StoredLocalizationFile {
 public:
  static void Describe(TypeBuilder<LocalizationTextFontFile>& type);
  using StoredLocalizationFile::StoredLocalizationFile;

  std::string LanguageCode() const override { return _languageCode; }
  std::string LanguageCodeFull() const override;
  std::vector<std::string> LanguageCodes() const override;
  Ref<FontFileAbstract> GetFontFile() const;

 private:
  LazyRef<FontFileAbstract> _fontFile;
};

class ITextFileProvider {
 public:
  virtual ~ITextFileProvider() = default;
  // The JSON of one language file.
  virtual std::string GetTextFileString() = 0;
};

// Keeps the description of a shipped file, but takes the texts from elsewhere.
class SimpleLocalizationTextFile : public LocalizationTextFontFile {
 public:
  explicit SimpleLocalizationTextFile(std::shared_ptr<ITextFileProvider> source,
                                      const LocalizationTextFontFile& shipped = {})
      : LocalizationTextFontFile(shipped), _source(std::move(source)), _fileCode(shipped.FileCode()) {}

  std::string FileCode() const override { return _fileCode; }
  Ref<TextAsset> File() const override;
  void UnloadFiles() override { _made.reset(); }

 private:
  std::shared_ptr<ITextFileProvider> _source;
  std::string _fileCode;
  mutable std::shared_ptr<TextAsset> _made;
};

}  // namespace plumbay
