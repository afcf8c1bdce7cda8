// Colours with single channels changed, and colours and sizes as text.
#pragma once

#include <string>

#include "engine/base/format.h"
#include "engine/base/math.h"

namespace plumbay {

namespace ColorExt {

constexpr Color MultiplayRGB(Color color, float coef) { return (color * coef).WithAlpha(color.a); }
constexpr Color SetR(Color color, float r) { return {r, color.g, color.b, color.a}; }
constexpr Color SetG(Color color, float g) { return {color.r, g, color.b, color.a}; }
constexpr Color SetB(Color color, float b) { return {color.r, color.g, b, color.a}; }
constexpr Color SetRGB(Color color, Color other) { return other.WithAlpha(color.a); }

// "#RRGGBB" and "#RRGGBBAA". Channels are not clamped.
std::string ToStringHexRGB(Color color);
std::string ToStringHexRGBA(Color color);

}  // namespace ColorExt

// The value inside a rich-text tag.
std::string ToStringColorize(const FormatArgument& value, Color color);
std::string ToStringSized(const FormatArgument& value, float size);

}  // namespace plumbay
