// A link that opens a part of the app: scheme "://" target, then "?" and "&"-separated key=value pairs. The
// whole link is lower-cased before it is read. A web address is no such link: schemes made only of
// the letters h, t, p and s are refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"

namespace plumbay {

class BaseDeepLink {
 public:
  // A key without "=" or with nothing after it has no value.
  using Parameters = OrderedMap<std::string, std::optional<std::string>>;

  static bool IsDeepLink(std::string_view text);
  // None when it is no link, its target is none of `supportedTargets`, or it has no target at all.
  static std::optional<BaseDeepLink> ParseDeepLink(std::string_view text,
                                                   const std::vector<std::string>& supportedTargets);
  // A repeated key keeps its first value.
  static std::optional<Parameters> GetDeeplinkParameters(std::string_view text);

  const std::string& UrlScheme() const { return _scheme; }
  const std::string& Target() const { return _target; }
  const std::optional<Parameters>& GetParameters() const { return _parameters; }
  bool IsTargetDeepLink() const;
  // False when the link has no parameters or not that one; true with a missing value for a bare key.
  bool TryGetParameter(std::string_view key, std::optional<std::string>& value) const;
  std::string ToString() const;

 private:
  std::string _scheme;
  std::string _target;
  std::vector<std::string> _supportedTargets;
  std::optional<Parameters> _parameters;
};

}  // namespace plumbay
