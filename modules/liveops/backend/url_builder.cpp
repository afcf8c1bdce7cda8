/*
 * Appends query parameters to an address, choosing the separator from whether one was added
 * before.
 */
#include "modules/liveops/backend/url_builder.h"

#include <fmt/format.h>

namespace plumbay {

std::string UrlBuilder::Escape(std::string_view value) {
  std::string escaped;
  for (const char character : value) {
    // Where char is signed, a byte such as 0xC3 would be negative; the cast makes it format as
    // "%C3".
    const auto byte = static_cast<unsigned char>(character);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                            byte == '~';
    // "a b" becomes "a%20b".
    escaped += unreserved ? std::string(1, character) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}

UrlBuilder& UrlBuilder::AddParameter(std::string_view key, std::string_view value) {
  if (key.empty() || value.empty()) return *this;
  _url += _isParameter ? '&' : '?';
  _url += key;
  _url += '=';
  _url += Escape(value);
  _isParameter = true;
  return *this;
}

}  // namespace plumbay
