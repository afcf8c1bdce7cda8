/*
 * Converts text between UTF-8, UTF-16 and UTF-32, and splits, joins, trims, cases and compares it.
 * UTF-32 is the hub of the conversions: UTF-8 and UTF-16 are each decoded into it and encoded from
 * it, so a trip between those two builds a whole temporary std::u32string. Validated runs both
 * when decoding and when encoding, so a surrogate or a value beyond U+10FFFF turns into U+FFFD
 * whichever side it comes from.
 */
#include "engine/base/strings.h"

#include <algorithm>
#include <bit>

namespace plumbay {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogatesEnd = 0xE000;
constexpr char32_t SecondPlane = 0x10000;
// The least code point that needs a UTF-8 sequence of each length.
constexpr char32_t LeastOfLength[] = {0, 0, 0x80, 0x800, SecondPlane};

char32_t Validated(char32_t c) {
  return c > 0x10FFFF || (c >= HighSurrogates && c < SurrogatesEnd) ? Replacement : c;
}

// Needs a text that is not empty, and takes at least one byte, so that the caller's loop ends. A
// byte that does not continue the sequence is left to be read as the next lead: E2 41 gives U+FFFD
// and then 'A'.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // A continuation byte without a lead has a single leading one bit.
  if (length == 1 || length > 4) return Replacement;
  char32_t c = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text[0] & 0xC0) != 0x80) return Replacement;
    c = c << 6 | (text[0] & 0x3F);
    text.remove_prefix(1);
  }
  // Overlong forms are refused: C0 80 decodes to 0, less than the 0x80 that two bytes must reach.
  return c < LeastOfLength[length] ? Replacement : Validated(c);
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::u32string ToUtf32(std::string_view utf8) {
  std::u32string text;
  while (!utf8.empty()) text += TakeCodePoint(utf8);
  return text;
}

std::u32string ToUtf32(std::u16string_view utf16) {
  const auto isIn = [&](size_t i, char32_t block) {
    return i < utf16.size() && (utf16[i] & 0xFC00) == block;
  };
  std::u32string text;
  for (size_t i = 0; i < utf16.size(); ++i) {
    char32_t c = utf16[i];
    if (isIn(i, HighSurrogates) && isIn(i + 1, LowSurrogates)) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. The increment takes the low half
      // too.
      c = SecondPlane + ((c - HighSurrogates) << 10) + (utf16[++i] - LowSurrogates);
    }
    text += Validated(c);
  }
  return text;
}

std::u16string ToUtf16(std::string_view utf8) { return ToUtf16(ToUtf32(utf8)); }

std::u16string ToUtf16(std::u32string_view utf32) {
  std::u16string text;
  for (char32_t c : utf32) {
    c = Validated(c);
    if (c >= SecondPlane) {
      text += static_cast<char16_t>(HighSurrogates + ((c - SecondPlane) >> 10));
      c = LowSurrogates + (c & 0x3FF);
    }
    text += static_cast<char16_t>(c);
  }
  return text;
}

std::string ToUtf8(std::u16string_view utf16) { return ToUtf8(ToUtf32(utf16)); }

std::string ToUtf8(std::u32string_view utf32) {
  std::string text;
  for (const char32_t c : utf32) AppendUtf8(text, c);
  return text;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  const char32_t c = Validated(codePoint);
  // The search stops at length 1 at the latest, as no value is less than 0.
  int length = 4;
  while (c < LeastOfLength[length]) --length;
  // The shift leaves as many ones at the top of the low byte as the sequence has bytes: 0xF00 >> 2
  // is 0x3C0, and the cast keeps C0.
  const char32_t lead = length == 1 ? 0 : 0xF00 >> length;
  text += static_cast<char>(lead | c >> 6 * (length - 1));
  for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
  std::vector<std::string> parts;
  while (true) {
    // An empty separator would be found at 0 without end, so the whole text is one part instead.
    const size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
    const std::string_view part = text.substr(0, end);
    if (!part.empty() || options == SplitOptions::KeepEmpty) parts.emplace_back(part);
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + separator.size());
  }
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
  return Split(text, std::string_view(&separator, 1), options);
}

std::string Trim(std::string_view text, std::string_view characters) {
  return TrimStart(TrimEnd(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
  // When nothing else is found, npos is cut down to the size, since substr throws beyond it.
  return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
  // Here npos + 1 wraps to 0, which empties a text made only of these characters.
  return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), Lower);
  return lower;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  std::ranges::transform(upper, upper.begin(), Upper);
  return upper;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::size_t IgnoreCaseHash::operator()(std::string_view text) const {
  // Texts that EqualsIgnoreCase calls equal must hash alike, or a map would miss them.
  return std::hash<std::string>{}(ToLower(text));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // Split keeps empty parts by default, so neighbouring matches each yield a replacement. An empty
  // from leaves the text unchanged.
  return Join(Split(text, from), to);
}

}  // namespace plumbay
