/*
 * Decodes UTF-8 into characters, each with its bytes' place in the source and the tint in force
 * there. At each "<" the parser offers the text up to a near ">" to the tint state, which either
 * takes it as a tag or refuses it, and then the bracket is decoded like any other character. The
 * colour is combined with the text's own later, through TextTint::Over.
 */
#include "engine/text/layout/markup.h"

#include <unicode/utf8.h>

#include <charconv>
#include <string>

namespace plumbay {
namespace {

constexpr size_t LongestTag = sizeof("<color=#RRGGBBAA>");

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"black", "#000000"},  {"white", "#FFFFFF"},  {"red", "#FF0000"},
    {"green", "#00FF00"},  {"blue", "#0000FF"},   {"yellow", "#FFFF00"},
    {"orange", "#FF8000"}, {"purple", "#A020F0"}, {"magenta", "#FF00FF"}};

// "#" and pairs of hexadecimal digits, as fractions of 255. Empty for anything else.
std::vector<float> ParseChannels(std::string_view value) {
  // A "#" and whole pairs make an odd length, so an even one is refused.
  if (!value.starts_with('#') || value.size() % 2 == 0) return {};
  std::vector<float> channels;
  for (const char* pair = value.data() + 1; pair != value.data() + value.size(); pair += 2) {
    uint8_t byte = 0;
    // Both digits must be consumed: "1G" stops after the first and is refused.
    if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return {};
    channels.push_back(byte / 255.0f);
  }
  return channels;
}

std::optional<TextTint> ParseColor(std::string_view value) {
  for (const auto& [name, digits] : NamedColors) {
    if (value == name) value = digits;
  }
  // The short form doubles each digit, so "#F80" is read as "#FF8800". A name of four letters such
  // as "blue" has been replaced by its seven characters before this.
  const std::vector<float> channels =
      value.size() == 4
          ? ParseChannels(std::string{value[0], value[1], value[1], value[2], value[2], value[3], value[3]})
          : ParseChannels(value);
  if (channels.size() != 3 && channels.size() != 4) return std::nullopt;
  return TextTint{Vector3(channels[0], channels[1], channels[2]), channels.size() == 4 ? channels[3] : 1};
}

// An alpha tag changes the current tint but not the stack, so the next colour tag, opening or
// closing, undoes it. In "<color=red><alpha=#80>a<color=blue>b</color>c", a is red at 128/255, b
// is opaque blue and c is opaque red.
class TintState {
 public:
  const TextTint& Current() const { return _current; }

  // False when `tag`, given without its brackets, is none of ours.
  bool Apply(std::string_view tag) {
    const size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
    if (tag == "/color") {
      // A closing tag with nothing open is still taken out of the text, and leaves the plain tint.
      if (!_open.empty()) _open.pop_back();
      _current = _open.empty() ? TextTint{} : _open.back();
    } else if (const auto color = ParseColor(value); color && name == "color") {
      _current = _open.emplace_back(*color);
    } else if (const auto alpha = ParseChannels(value); alpha.size() == 1 && name == "alpha") {
      _current.Alpha = alpha.front();
    } else {
      return false;
    }
    return true;
  }

 private:
  TextTint _current;
  std::vector<TextTint> _open;
};

}  // namespace

Color TextTint::Over(const Color& base) const {
  // The lesser alpha counts, not the product: a base of 0.5 stays 0.5 under a tag of 0.8, and
  // becomes 0.25 under one of 0.25.
  const float alpha = std::min(base.a, Alpha);
  return Rgb ? Color{Rgb->r, Rgb->g, Rgb->b, alpha} : Color{base.r, base.g, base.b, alpha};
}

std::vector<MarkedCharacter> ParseMarkup(std::string_view text, bool obeyTags) {
  std::vector<MarkedCharacter> characters;
  characters.reserve(text.size());
  TintState tint;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto size = static_cast<uint32_t>(text.size());
  for (uint32_t at = 0; at < size;) {
    if (obeyTags && text[at] == '<') {
      // The search ends after the length of the longest tag, so a text full of "<" is not scanned
      // to its end for each.
      const size_t close = text.substr(at, LongestTag).find('>');
      if (close != std::string_view::npos && tint.Apply(text.substr(at + 1, close - 1))) {
        at += close + 1;
        continue;
      }
    }
    const uint32_t begin = at;
    UChar32 code = 0;
    // Moves `at` past the whole sequence, so a two-byte character at 3 gets Begin 3 and End 5.
    // Offsets count the bytes of tags too, and so may jump between neighbouring characters.
    U8_NEXT_OR_FFFD(bytes, at, size, code);  // NOLINT(bugprone-inc-dec-in-conditions): inside ICU's macro
    characters.push_back({static_cast<char32_t>(code), begin, at, tint.Current()});
  }
  return characters;
}

}  // namespace plumbay
