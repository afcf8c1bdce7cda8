// A version of the game, as the saves record it: two to four numbers apart by dots.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <vector>

namespace plumbay {

struct DataVersion {
  std::vector<int> Components;

  // A text that is no version is reported, and read as 1.0.0.
  static DataVersion GetVersionSafe(const std::string& text);
  // Nothing, and no report, for a text that is no version.
  static std::optional<DataVersion> Parse(const std::string& text);
  std::string ToString() const;

  // An absent component is lower than any other, so 1.1 comes before 1.1.0.
  auto operator<=>(const DataVersion&) const = default;
};

// The version whose first start drops the data of every earlier one.
DataVersion ClearingVersion();

}  // namespace plumbay
