#include "modules/tournaments/util/deep_link.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace plumbay {
namespace {

constexpr std::string_view SchemeEnd = "://";

bool IsWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A scheme made only of these letters is a web address's, not a link of ours.
bool IsWebSchemeLetter(char c) { return c == 'h' || c == 't' || c == 'p' || c == 's'; }

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

}  // namespace

// One pass over the text, in place of a pattern search whose engine recursed once per character of the link:
// a
// "://" counts when a run of word characters ends just before it, some letter of that run is not one of
// "https", and something other than a line end follows.
bool BaseDeepLink::IsDeepLink(std::string_view text) {
  for (size_t end = text.find(SchemeEnd); end != std::string_view::npos;
       end = text.find(SchemeEnd, end + 1)) {
    const size_t after = end + SchemeEnd.size();
    if (after >= text.size() || IsLineEnd(text[after])) continue;
    bool ownScheme = false;
    for (size_t i = end; i > 0 && IsWordCharacter(text[i - 1]); --i) {
      if (!IsWebSchemeLetter(text[i - 1])) ownScheme = true;
    }
    if (ownScheme) return true;
  }
  return false;
}

std::optional<BaseDeepLink> BaseDeepLink::ParseDeepLink(std::string_view text,
                                                        const std::vector<std::string>& supportedTargets) {
  if (!IsDeepLink(text)) return std::nullopt;
  const std::string link = ToLower(text);
  const size_t colon = link.find(':');
  const size_t targetStart = colon + SchemeEnd.size();
  const size_t question = link.find('?');
  // A "?" inside the scheme's end leaves no target to read.
  if (question != std::string::npos && question < targetStart) {
    return std::nullopt;
  }
  BaseDeepLink result;
  result._scheme = link.substr(0, colon);
  result._target =
      link.substr(targetStart, question == std::string::npos ? std::string::npos : question - targetStart);
  if (question != std::string::npos)
    result._parameters = GetDeeplinkParameters(std::string_view(link).substr(question + 1));
  result._supportedTargets = supportedTargets;
  if (!result.IsTargetDeepLink()) return std::nullopt;
  return result;
}

std::optional<BaseDeepLink::Parameters> BaseDeepLink::GetDeeplinkParameters(std::string_view text) {
  if (text.empty()) return std::nullopt;
  Parameters parameters;
  for (const std::string& piece : Split(text, '&')) {
    const size_t equals = piece.find('=');
    if (equals == 0) continue;
    std::string key = piece.substr(0, equals);
    if (parameters.Find(key)) continue;
    std::optional<std::string> value;
    if (equals != std::string::npos && equals + 1 < piece.size()) value = piece.substr(equals + 1);
    parameters.Set(std::move(key), std::move(value));
  }
  return parameters;
}

bool BaseDeepLink::IsTargetDeepLink() const {
  return std::ranges::find(_supportedTargets, _target) != _supportedTargets.end();
}

bool BaseDeepLink::TryGetParameter(std::string_view key, std::optional<std::string>& value) const {
  value.reset();
  if (!_parameters) return false;
  const std::optional<std::string>* found = _parameters->Find(key);
  if (!found) return false;
  value = *found;
  return true;
}

std::string BaseDeepLink::ToString() const {
  std::string text = _scheme + std::string(SchemeEnd) + _target;
  if (!_parameters) return text;
  bool first = true;
  for (const auto& [key, value] : *_parameters) {
    text += first ? "?" : "&";
    first = false;
    text += key + "=" + value.value_or("");
  }
  return text;
}

}  // namespace plumbay
