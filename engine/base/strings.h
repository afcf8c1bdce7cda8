// Helpers for UTF-8 text. Case and blanks mean ASCII here, which suits keys, codes and headers; what the
// player reads is cased by its language's rules elsewhere.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plumbay {

// Whatever is ill-formed becomes U+FFFD.
std::u32string ToUtf32(std::string_view utf8);
std::u32string ToUtf32(std::u16string_view utf16);
std::u16string ToUtf16(std::string_view utf8);
std::u16string ToUtf16(std::u32string_view utf32);
std::string ToUtf8(std::u16string_view utf16);
std::string ToUtf8(std::u32string_view utf32);
void AppendUtf8(std::string& text, char32_t codePoint);

enum class SplitOptions { KeepEmpty, RemoveEmpty };
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::KeepEmpty);
std::vector<std::string> Split(std::string_view text, char separator,
                               SplitOptions options = SplitOptions::KeepEmpty);

template <class Texts>
std::string Join(const Texts& texts, std::string_view separator) {
  std::string joined;
  std::string_view before;
  for (const auto& text : texts) {
    joined.append(before).append(text);
    before = separator;
  }
  return joined;
}

inline constexpr std::string_view Blanks = " \t\n\v\f\r";
std::string Trim(std::string_view text, std::string_view characters = Blanks);
std::string TrimStart(std::string_view text, std::string_view characters = Blanks);
std::string TrimEnd(std::string_view text, std::string_view characters = Blanks);
// True for the empty text too.
inline bool IsBlank(std::string_view text) {
  return text.find_first_not_of(Blanks) == std::string_view::npos;
}

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// For maps whose texts are compared ignoring the case of ASCII letters, as EqualsIgnoreCase does.
struct IgnoreCaseHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const;
};
struct IgnoreCaseEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return EqualsIgnoreCase(a, b); }
};

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}
// Every occurrence, left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

}  // namespace plumbay
