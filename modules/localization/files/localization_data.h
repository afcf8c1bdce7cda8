// The texts of one language file: {"LocalizationList": [{"Key": "...", "Value": "..."}, ...]}.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plumbay {

class ILocalizationTextFile;

struct LocalizationItem {
  std::string Key;
  std::string Value;

  bool operator==(const LocalizationItem& other) const { return Key == other.Key; }
};

using TextsByKey = std::map<std::string, std::string, std::less<>>;

struct LocalizationData {
  std::vector<LocalizationItem> LocalizationList;
  TextsByKey LocalizationDictionary;
  // These two come from the file's descriptor, never from its JSON.
  bool IsArabic = false;
  bool IsDefault = false;
};

// Nothing if the file is missing or malformed, or has a record without a key or a key twice.
std::optional<LocalizationData> CreateData(const ILocalizationTextFile& file);

}  // namespace plumbay
