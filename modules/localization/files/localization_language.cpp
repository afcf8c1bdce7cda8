/*
 * Compares languages part by part. The partial matches build on IsMatchCode, which refuses an
 * empty code, and two absent scripts or countries do not count as a match.
 */
#include "modules/localization/files/localization_language.h"

#include "engine/base/strings.h"
#include "engine/base/type_table.h"

namespace plumbay {

void LocalizationLanguage::Describe(TypeBuilder<LocalizationLanguage>& type) {
  type.Field("code", &LocalizationLanguage::Code)
      .Field("country", &LocalizationLanguage::Country)
      .Field("script", &LocalizationLanguage::Script);
}

void LocalizationLanguage::FixValues() { *this = {ToLower(Code), ToLower(Country), ToLower(Script)}; }

// The country is ignored: zh, tw, hant matches zh, hk, hant.
bool LocalizationLanguage::IsMatchCodeAndScript(const LocalizationLanguage& other) const {
  return IsMatchCode(other) && !Script.empty() && Script == other.Script;
}

bool LocalizationLanguage::IsMatchCodeAndCountry(const LocalizationLanguage& other) const {
  return IsMatchCode(other) && !Country.empty() && Country == other.Country;
}

// Not symmetric: en matches en with country gb, but not the other way round.
bool LocalizationLanguage::IsMatchOnlyOneCode(const LocalizationLanguage& other) const {
  return IsMatchCode(other) && Country.empty() && Script.empty();
}

}  // namespace plumbay
