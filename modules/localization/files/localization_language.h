// A language that a file serves or a device prefers. Parts are compared as they are, so files state theirs in
// lower case; a part that is not given is empty.
#pragma once

#include <string>

#include "engine/base/type_info.h"

namespace plumbay {

struct LocalizationLanguage {
  std::string Code;
  std::string Country;
  std::string Script;

  static void Describe(TypeBuilder<LocalizationLanguage>& type);

  // Lower-cases every part.
  void FixValues();
  bool IsValid() const { return !ToString().empty(); }
  // The program's own form of a code: "ptbr".
  std::string ToString() const { return Code + Country + Script; }

  bool operator==(const LocalizationLanguage&) const = default;
  bool IsMatchCodeAndScript(const LocalizationLanguage& other) const;
  bool IsMatchCodeAndCountry(const LocalizationLanguage& other) const;
  // This one must be a bare code; the other may have more parts.
  bool IsMatchOnlyOneCode(const LocalizationLanguage& other) const;
  bool IsMatchCode(const LocalizationLanguage& other) const { return !Code.empty() && Code == other.Code; }
};

}  // namespace plumbay
