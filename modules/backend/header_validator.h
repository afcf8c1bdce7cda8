// Stricter than HTTP itself: values are printable ASCII without double quotes, parentheses or backslashes.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/net/http_headers.h"

namespace plumbay {

enum class HeaderErrorType { None, EmptyKey, IncorrectSymbolsKey, IncorrectSymbolsValue };
constexpr auto NamesOf(HeaderErrorType) {
  return NamesInOrder<HeaderErrorType>("None", "EmptyKey", "IncorrectSymbolsKey", "IncorrectSymbolsValue");
}

namespace HeaderValidator {

HeaderErrorType ValidateHeaderKey(std::string_view key);
HeaderErrorType ValidateHeaderValue(std::string_view value);
HeaderErrorType ValidateHeaderKeyValue(std::string_view key, std::string_view value);

// The valid headers; each other one is logged as an exception. With `abortOnError`, nothing at the first
// such.
std::optional<HttpHeaders> ValidateHeadersWithAnalytics(const HttpHeaders& headers, const std::string& url,
                                                        bool abortOnError);

}  // namespace HeaderValidator

namespace WebRequestHelper {

// One line each, for debugging. Values are not masked.
std::string HeadersToString(const std::optional<HttpHeaders>& headers);

}  // namespace WebRequestHelper

}  // namespace plumbay
