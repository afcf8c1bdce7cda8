#include "modules/core/extensions/color_ext.h"

#include <cmath>

namespace plumbay {
namespace {

// Halves go to the even neighbour.
std::string Hex(float channel) { return ToText(static_cast<uint32_t>(std::lrint(channel * 255)), "X2"); }

}  // namespace

std::string ColorExt::ToStringHexRGB(Color color) { return "#" + Hex(color.r) + Hex(color.g) + Hex(color.b); }

std::string ColorExt::ToStringHexRGBA(Color color) { return ToStringHexRGB(color) + Hex(color.a); }

std::string ToStringColorize(const FormatArgument& value, Color color) {
  const Color clamped{Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)};
  return Format("<color={0}>{1}</color>", ColorExt::ToStringHexRGBA(clamped), value);
}

std::string ToStringSized(const FormatArgument& value, float size) {
  return Format("<size={0:G7}>{1}</size>", size, value);
}

}  // namespace plumbay
