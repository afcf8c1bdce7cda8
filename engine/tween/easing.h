// How a tween's progress follows its time: a standard ease, or a curve drawn through keyframes.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/type_table.h"

namespace plumbay {

// Settings may store these by number.
// clang-format off
enum class Ease {
  Linear = 1,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

constexpr auto NamesOf(Ease) {
  auto names = NamesInOrder<Ease>(
      "Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad", "InCubic", "OutCubic",
      "InOutCubic", "InQuart", "OutQuart", "InOutQuart", "InQuint", "OutQuint", "InOutQuint", "InExpo", "OutExpo",
      "InOutExpo", "InCirc", "OutCirc", "InOutCirc", "InElastic", "OutElastic", "InOutElastic", "InBack", "OutBack",
      "InOutBack", "InBounce", "OutBounce", "InOutBounce");
  for (auto& entry : names) entry.value = static_cast<Ease>(static_cast<int>(entry.value) + 1);
  return names;
}
// clang-format on

// Tangents are slopes. A weight is how far into the neighbouring span the tangent reaches; a third is
// neutral.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  float inWeight = 1.0f / 3;
  float outWeight = 1.0f / 3;

  static void Describe(TypeBuilder<Keyframe>& type);
};

// In a template: a list of keyframes, or the four numbers of a cubic Bézier.
struct Curve {
  std::vector<Keyframe> keys;  // By rising time.

  // From (0, 0) to (1, 1), with these two control points.
  static Curve CubicBezier(float x1, float y1, float x2, float y2);

  // Level before the first key and after the last; 0 without keys.
  float Evaluate(float time) const;
};

// In a template: an ease's name or a curve.
class Easing {
 public:
  Easing(Ease ease = Ease::OutQuad) : _ease(ease) {}
  // The curve is stretched so that its last key falls at the tween's end.
  Easing(Curve curve) : _curve(std::make_shared<const Curve>(std::move(curve))) {}

  // `time` is in [0, 1].
  float operator()(float time) const;
  bool IsLinear() const { return !_curve && _ease == Ease::Linear; }

 private:
  friend struct Codec<Easing>;

  Ease _ease = Ease::Linear;
  std::shared_ptr<const Curve> _curve;
};

template <>
struct Codec<Curve> {
  static void Read(const JsonReader& in, Curve& value);
  static void Write(const Curve& value, const JsonWriter& out);
};

template <>
struct Codec<Easing> {
  static void Read(const JsonReader& in, Easing& value);
  static void Write(const Easing& value, const JsonWriter& out);
};

}  // namespace plumbay
