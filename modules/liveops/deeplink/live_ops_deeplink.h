// A link that may open the event screen: "scheme://target?key=value&...". Links are lower-cased before they
// are split, so keys, values and the type names in them are lower case. Parsed by hand: a repeated key keeps
// its first value, and a "?" that comes before the end of "://" leaves the link without target or query, so
// that it is no live-ops link.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/enum_names.h"
#include "engine/base/ordered_map.h"

namespace plumbay {

enum class LiveOpsDeeplinkType { any = 0, themed = 1, universal = 2 };
constexpr auto NamesOf(LiveOpsDeeplinkType) {
  return NamesInOrder<LiveOpsDeeplinkType>("any", "themed", "universal");
}

class LiveOpsDeeplink {
 public:
  // A value is none for an item without "=" or with "=" at its end.
  using ParameterMap = OrderedMap<std::string, std::optional<std::string>>;

  static constexpr char ParameterDelimiter = '&';
  static constexpr char ValueDelimiter = '=';
  static constexpr char ParametersStart = '?';
  static constexpr std::string_view SchemeSeparator = "://";
  static constexpr std::string_view LiveOpsTarget = "liveops";
  static constexpr std::string_view UniversalTarget = "universal";
  static constexpr std::string_view EventTypeParameter = "eventtype";
  static constexpr std::string_view EventIdParameter = "eventid";

  // Whether some "://" is followed by a character and directly preceded by a run of word characters that are
  // not all of the letters of a web scheme (h, t, p, s).
  static bool IsValid(std::string_view text);
  static std::optional<LiveOpsDeeplink> Parse(std::string_view text);
  // None for an empty query.
  static std::optional<ParameterMap> GetDeeplinkParameters(std::string_view query);

  bool IsLiveOpsLink() const { return Target == LiveOpsTarget || Target == UniversalTarget; }
  // False, with the value none, when the key is missing.
  bool IsParameter(std::string_view key, std::optional<std::string>& value) const;
  // By name or by number; `any` when false.
  bool IsEventTypeParameter(LiveOpsDeeplinkType& type) const;
  // A 32-bit whole number; 0 when false.
  bool IsEventIdParameter(int& eventId) const;
  std::string ToString() const;

  std::string UrlScheme;
  std::string Target;
  std::optional<ParameterMap> Parameters;
};

}  // namespace plumbay
