/*
 * Converts between Euler angles and quaternions, wraps and compares floats, and parses hex
 * colours. ToEulerAngles and DeltaAngle bring their angles into range through Repeat. The
 * functions keep no state.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace plumbay {

Quaternion FromEulerAngles(Vector3 degrees) {
  const Vector3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vector3(0, 0, 1));
}

Vector3 ToEulerAngles(Quaternion rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // GLM indexes the column first. Rounding can push the sine just past 1, where asin would give
  // NaN.
  const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
  // Looking straight up or down, y and z turn about one axis; y then takes it all.
  const bool locked = std::abs(sinX) > 0.9999999;
  const glm::dvec3 radians(std::asin(sinX),
                           locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                           locked ? 0 : std::atan2(m[0][1], m[1][1]));
  // Rounded, so that a hair below 0 does not come out as 360.
  const Vector3 degrees = glm::round(glm::degrees(radians) * 1e4) / 1e4;
  return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value can round up to `length` itself, which is outside the range, so it
  // becomes 0.
  return wrapped < length ? std::max(wrapped, 0.0f) : 0;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

// The tolerance scales with the larger value, so nothing but 0 is approximately 0.
bool Approximately(float a, float b) { return std::abs(b - a) <= 1e-6f * std::max(std::abs(a), std::abs(b)); }

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is not a hex digit, short of the end.
  if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
  // Six digits get an opaque alpha: FF8000 becomes FF8000FF.
  if (text.size() == 7) rgba = rgba << 8 | 0xFF;
  return FromBytes(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF);
}

}  // namespace plumbay
