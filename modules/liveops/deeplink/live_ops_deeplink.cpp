#include "modules/liveops/deeplink/live_ops_deeplink.h"

#include "engine/base/format.h"
#include "engine/base/strings.h"

namespace plumbay {
namespace {

bool IsWordCharacter(char c) {
  // Plain char may be signed, so without the cast the test for bytes from 0x80 up, which lets
  // non-ASCII letters count, could never hold.
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
         byte == '_' || byte >= 0x80;
}

bool IsWebSchemeLetter(char c) { return c == 'h' || c == 't' || c == 'p' || c == 's'; }

}  // namespace

bool LiveOpsDeeplink::IsValid(std::string_view text) {
  for (std::size_t separator = text.find(SchemeSeparator); separator != std::string_view::npos;
       separator = text.find(SchemeSeparator, separator + 1)) {
    const std::size_t after = separator + SchemeSeparator.size();
    if (after >= text.size() || text[after] == '\n') continue;
    for (std::size_t i = separator; i > 0 && IsWordCharacter(text[i - 1]); --i) {
      if (!IsWebSchemeLetter(text[i - 1])) return true;
    }
  }
  return false;
}

std::optional<LiveOpsDeeplink> LiveOpsDeeplink::Parse(std::string_view text) {
  if (!IsValid(text)) return std::nullopt;
  const std::string lower = ToLower(text);
  const std::string_view link = lower;
  LiveOpsDeeplink parsed;
  const std::size_t colon = link.find(':');
  parsed.UrlScheme = link.substr(0, colon);
  const std::size_t targetStart = colon + SchemeSeparator.size();
  const std::size_t query = link.find(ParametersStart);
  if (query == std::string_view::npos) {
    parsed.Target = link.substr(std::min(targetStart, link.size()));
  } else if (query >= targetStart) {
    parsed.Target = link.substr(targetStart, query - targetStart);
    parsed.Parameters = GetDeeplinkParameters(link.substr(query + 1));
  }
  return parsed;
}

// The first "=" splits an item, so "a=b=c" gives a the value "b=c". An item such as "=5" has no
// key and is skipped.
std::optional<LiveOpsDeeplink::ParameterMap> LiveOpsDeeplink::GetDeeplinkParameters(std::string_view query) {
  if (query.empty()) return std::nullopt;
  ParameterMap parameters;
  const auto add = [&parameters](std::string_view key, std::optional<std::string> value) {
    if (!parameters.Contains(key)) parameters.Set(std::string(key), std::move(value));
  };
  for (const std::string& item : Split(query, ParameterDelimiter)) {
    const std::size_t equals = item.find(ValueDelimiter);
    if (equals == std::string::npos) {
      add(item, std::nullopt);
    } else if (equals == 0) {
      continue;
    } else if (equals + 1 == item.size()) {
      add(std::string_view(item).substr(0, equals), std::nullopt);
    } else {
      add(std::string_view(item).substr(0, equals), item.substr(equals + 1));
    }
  }
  return parameters;
}

// True with an empty value means the key is there without one, which is why the typed readers test
// the value as well.
bool LiveOpsDeeplink::IsParameter(std::string_view key, std::optional<std::string>& value) const {
  value.reset();
  if (!Parameters) return false;
  const std::optional<std::string>* found = Parameters->Find(key);
  if (!found) return false;
  value = *found;
  return true;
}

bool LiveOpsDeeplink::IsEventTypeParameter(LiveOpsDeeplinkType& type) const {
  type = LiveOpsDeeplinkType::any;
  std::optional<std::string> value;
  if (!IsParameter(EventTypeParameter, value) || !value) return false;
  // The name is tried before the number, so "themed" and "1" give the same type.
  if (const auto named = ParseEnum<LiveOpsDeeplinkType>(*value)) {
    type = *named;
    return true;
  }
  if (const auto number = ParseNumber<int>(*value)) {
    type = static_cast<LiveOpsDeeplinkType>(*number);
    return true;
  }
  return false;
}

bool LiveOpsDeeplink::IsEventIdParameter(int& eventId) const {
  eventId = 0;
  std::optional<std::string> value;
  if (!IsParameter(EventIdParameter, value) || !value) return false;
  const auto number = ParseNumber<int>(*value);
  if (!number) return false;
  eventId = *number;
  return true;
}

// A key without a value is written as "key=", which parses back to none. An empty parameter map
// adds no "?".
std::string LiveOpsDeeplink::ToString() const {
  std::string text = UrlScheme;
  text.append(SchemeSeparator).append(Target);
  if (!Parameters) return text;
  char before = ParametersStart;
  for (const auto& [key, value] : *Parameters) {
    text.append(1, before).append(key).append(1, ValueDelimiter).append(value.value_or(""));
    before = ParameterDelimiter;
  }
  return text;
}

}  // namespace plumbay
