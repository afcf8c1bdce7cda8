// Decodes a text and takes out its tags:
//
//   <color=#RGB>, <color=#RRGGBB>, <color=#RRGGBBAA>, <color=red> ... </color>   these nest
//   <alpha=#AA>                                                                  until the next colour tag
//
// Anything else in angle brackets is ordinary text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace plumbay {

// What tags ask of one character.
struct TextTint {
  std::optional<Vector3> Rgb;
  float Alpha = 1;

  // Tags replace the text's colour but can only lower its alpha, so a fade takes every character along.
  Color Over(const Color& base) const;
};

struct MarkedCharacter {
  char32_t Code = 0;
  uint32_t Begin = 0;  // Its bytes in the text.
  uint32_t End = 0;
  TextTint Tint;
};

// Bytes that are not UTF-8 become replacement characters.
std::vector<MarkedCharacter> ParseMarkup(std::string_view text, bool obeyTags);

}  // namespace plumbay
