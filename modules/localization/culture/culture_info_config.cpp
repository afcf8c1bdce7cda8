/*
 * Describes the separator table to the type system and looks separators up in it by language code
 * and kind.
 */
#include "modules/localization/culture/culture_info_config.h"

#include "engine/base/strings.h"

namespace plumbay {

void SeparatorInfo::Describe(TypeBuilder<SeparatorInfo>& table) {
  table.Field("type", &SeparatorInfo::type).Field("separator", &SeparatorInfo::separator);
}

void CultureInfoData::Describe(TypeBuilder<CultureInfoData>& type) {
  type.Field("languageCode", &CultureInfoData::languageCode)
      .Field("separators", &CultureInfoData::separators);
}

void CultureInfoConfig::Describe(TypeBuilder<CultureInfoConfig>& type) {
  type.Base<Asset>().Field("culturesInfo", &CultureInfoConfig::CulturesInfo);
}

std::string CultureInfoConfig::FindSeparator(std::string_view languageCode, SeparatorType type) const {
  // An empty code is contained in every string, so without this the first entries would answer for
  // it.
  if (languageCode.empty()) return {};
  for (const CultureInfoData& culture : CulturesInfo) {
    // An entry that matches but lacks the wanted kind does not end the search; later entries may
    // still supply it.
    if (!Contains(culture.languageCode, languageCode)) continue;
    for (const SeparatorInfo& info : culture.separators) {
      if (info.type == type) return info.separator;
    }
  }
  return {};
}

}  // namespace plumbay
