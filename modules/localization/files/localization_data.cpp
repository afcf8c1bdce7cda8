/*
 * Reads the JSON of one language file into a list in file order and a dictionary of the same
 * texts. The record readers throw JsonError, and CreateData turns it into an empty optional, so
 * partly filled data is not returned.
 */
#include "modules/localization/files/localization_data.h"

#include "modules/localization/files/localization_file.h"

namespace plumbay {
namespace {

LocalizationItem ReadItem(const JsonReader& record) {
  // Optional, to tell an absent Key from an empty one. A record without Value is accepted with an
  // empty text.
  std::optional<std::string> key;
  std::string value;
  record.ForEachMember([&](const std::string& name, const JsonReader& member) {
    if (name == "Key") key = member.String();
    if (name == "Value") Codec<std::string>::Read(member, value);
  });
  if (!key) throw JsonError("a record has no key");
  return {std::move(*key), std::move(value)};
}

void ReadRecords(const JsonReader& records, LocalizationData& data) {
  for (size_t i = 0; i < records.Size(); ++i) {
    const LocalizationItem& item = data.LocalizationList.emplace_back(ReadItem(records.At(i)));
    // emplace reports false for a key that is already there, which rejects the whole file instead
    // of choosing between the two texts.
    if (!data.LocalizationDictionary.emplace(item.Key, item.Value).second)
      throw JsonError("a key is repeated");
  }
}

}  // namespace

std::optional<LocalizationData> CreateData(const ILocalizationTextFile& file) {
  const Ref<TextAsset> asset = file.File();
  if (!asset) return std::nullopt;
  LocalizationData data{.IsArabic = file.IsArabic(), .IsDefault = file.IsDefault()};
  try {
    ReadJsonText(asset->Text(), [&](const JsonReader& root) {
      root.ForEachMember([&](const std::string& name, const JsonReader& member) {
        // Other members are skipped; an object without this one gives data with no texts, not an
        // empty optional.
        if (name == "LocalizationList") ReadRecords(member, data);
      });
    });
  } catch (const JsonError&) {
    return std::nullopt;
  }
  return data;
}

}  // namespace plumbay
