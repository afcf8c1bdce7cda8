/*
 * Checks request headers by name and value before they are sent, and can print a set of them for
 * debugging. ValidateHeadersWithAnalytics runs each pair through the key check and then the value
 * check, copies the good ones to a new set and logs the others. Its caller chooses whether a bad
 * header drops out or stops the whole set.
 */
#include "modules/backend/header_validator.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace plumbay {

HeaderErrorType HeaderValidator::ValidateHeaderKey(std::string_view key) {
  if (IsBlank(key)) return HeaderErrorType::EmptyKey;
  return IsHttpHeaderName(key) ? HeaderErrorType::None : HeaderErrorType::IncorrectSymbolsKey;
}

HeaderErrorType HeaderValidator::ValidateHeaderValue(std::string_view value) {
  // Bytes of multi-byte UTF-8 characters fall outside this range whether char is signed or not;
  // tabs and line breaks do too. An empty value passes, as all_of holds for no characters.
  const auto isSupported = [](char c) { return c >= ' ' && c <= '~' && !Contains("\"()\\", {&c, 1}); };
  return std::ranges::all_of(value, isSupported) ? HeaderErrorType::None
                                                 : HeaderErrorType::IncorrectSymbolsValue;
}

HeaderErrorType HeaderValidator::ValidateHeaderKeyValue(std::string_view key, std::string_view value) {
  const HeaderErrorType error = ValidateHeaderKey(key);
  // The key's error hides the value's: " " with "(" reports EmptyKey.
  return error == HeaderErrorType::None ? ValidateHeaderValue(value) : error;
}

std::optional<HttpHeaders> HeaderValidator::ValidateHeadersWithAnalytics(const HttpHeaders& headers,
                                                                         const std::string& url,
                                                                         bool abortOnError) {
  HttpHeaders valid;
  for (const auto& [key, value] : headers) {
    const HeaderErrorType error = ValidateHeaderKeyValue(key, value);
    if (error == HeaderErrorType::None) {
      valid.Set(key, value);
      continue;
    }
    // The value may be a user's token, and exceptions reach the crash reports.
    Log::Write({LogLevel::Exception,
                Format("Exception: Invalid header. key: '{0}', value: '***', error: {1}, url: '{2}'", key,
                       NameOf(error), url),
                "the header check"});
    if (abortOnError) return std::nullopt;
  }
  return valid;
}

std::string WebRequestHelper::HeadersToString(const std::optional<HttpHeaders>& headers) {
  // Absent headers read "null", while an empty set gives empty text.
  if (!headers) return "null";
  std::string text;
  for (const auto& [key, value] : *headers) text += Format("|{0} : {1}| \n", key, value);
  return text;
}

}  // namespace plumbay
