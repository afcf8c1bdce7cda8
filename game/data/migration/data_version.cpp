#include "game/data/migration/data_version.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "game/rules/handled_exceptions.h"

namespace plumbay {

std::optional<DataVersion> DataVersion::Parse(const std::string& text) {
  std::vector<int> components;
  for (const std::string& piece : Split(text, '.'))
    components.push_back(ParseNumber<int>(piece).value_or(-1));
  if (components.size() >= 2 && components.size() <= 4 && std::ranges::min(components) >= 0)
    return DataVersion{components};
  return std::nullopt;
}

DataVersion DataVersion::GetVersionSafe(const std::string& text) {
  if (std::optional<DataVersion> version = Parse(text)) return *std::move(version);
  GameHandledExceptions::Report("[Utils]", GameHandledExceptionReason::parse_error, "failed to parse version",
                                text);
  return {{1, 0, 0}};
}

DataVersion ClearingVersion() { return {{1, 1, 0}}; }

std::string DataVersion::ToString() const { return fmt::format("{}", fmt::join(Components, ".")); }

}  // namespace plumbay
