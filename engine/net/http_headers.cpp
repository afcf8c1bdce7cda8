/*
 * Tells whether a header's name and value may go into a request.
 */
#include "engine/net/http_headers.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace plumbay {

bool IsHttpHeaderName(std::string_view name) {
  constexpr std::string_view TokenCharacters = "abcdefghijklmnopqrstuvwxyz0123456789!#$%&'*+-.^_`|~";
  return !name.empty() && ToLower(name).find_first_not_of(TokenCharacters) == std::string::npos;
}

bool IsHttpHeaderValue(std::string_view value) {
  // Unsigned, since a byte from 0x80 up could otherwise be negative and count as a control
  // character.
  return std::ranges::none_of(value, [](unsigned char c) { return (c < ' ' && c != '\t') || c == 0x7F; });
}

}  // namespace plumbay
