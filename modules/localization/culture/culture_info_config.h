// The separators of numbers, for the languages whose own differ from the English ones.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace plumbay {

enum class SeparatorType { NumberGroupSeparator, NumberDecimalSeparator };
constexpr auto NamesOf(SeparatorType) {
  return NamesInOrder<SeparatorType>("NumberGroupSeparator", "NumberDecimalSeparator");
}

struct SeparatorInfo {
  SeparatorType type = SeparatorType::NumberGroupSeparator;
  std::string separator;

  static void Describe(TypeBuilder<SeparatorInfo>& table);
};

struct CultureInfoData {
  std::string languageCode;  // Serves every code that it contains, so "de,es" is a list.
  std::vector<SeparatorInfo> separators;

  static void Describe(TypeBuilder<CultureInfoData>& type);
};

class CultureInfoConfig : public Asset {
 public:
  static void Describe(TypeBuilder<CultureInfoConfig>& type);

  // From the first entry that serves the code and has such a separator; empty if there is none.
  std::string FindSeparator(std::string_view languageCode, SeparatorType type) const;

  std::vector<CultureInfoData> CulturesInfo;
};

}  // namespace plumbay
