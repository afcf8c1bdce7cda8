// Chooses the current file of a set and holds its texts. A file that does not load is passed over, and when
// nothing loads the previous file stays.
#pragma once

#include <optional>

#include "modules/localization/files/localization_data.h"
#include "modules/localization/files/localization_files.h"

namespace plumbay {

class LocalizationTextFileProviderBase {
 public:
  virtual ~LocalizationTextFileProviderBase() = default;

  // Lower case, first two parts joined: "pt-BR" gives "ptbr". `parts` gets all of them.
  static std::string FormatLangCode(std::string_view code, std::vector<std::string>& parts);
  // The primary code of the first file that has this code or, failing that, one starting with it.
  std::optional<std::string> ParseLanguageCode(std::string_view code) const;
  // The same for a code in any form; its first part alone is the second try.
  std::optional<std::string> FixCode(std::string_view code) const;

 protected:
  using File = std::shared_ptr<ILocalizationTextFile>;

  // The set is not needed afterwards.
  explicit LocalizationTextFileProviderBase(const ILocalizationFiles& files) : _files(files.Files()) {}

  void ConfigureDefaultCode();
  // Both take the first that leads to a file, and otherwise the default file.
  void ParseLanguages(const std::vector<LocalizationLanguage>& languages);
  void ParseLanguageCodes(const std::vector<std::string>& preferredCodes);
  void TryUpdateLanguageCode(std::string_view code);
  bool TryGetValueByKey(std::string_view key, std::string& value) const;

  const LocalizationFileList& Files() const { return _files; }
  bool HasCode(std::string_view code) const;
  // Null while there is none.
  const File& ActualFile() const { return _actualFile; }
  const File& DefaultFile() const { return _defaultFile; }
  const LocalizationData& ActualData() const { return _actualLocalizationData; }

 private:
  bool TrySetLanguages(const std::vector<LocalizationLanguage>& languages);
  bool TrySetCode(std::string_view code);
  bool TrySetLanguage(const File& file);

  LocalizationFileList _files;
  File _actualFile;
  File _defaultFile;
  LocalizationData _actualLocalizationData;
};

}  // namespace plumbay
