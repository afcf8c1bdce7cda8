/*
 * Turns a tween's share of time into its progress, by a standard ease's formula or a curve of
 * keyframes. An ease is written only as its way in; the call operator mirrors that for the way out
 * and joins two halves for both ways. A curve finds the two keys around the time and solves a
 * cubic Bézier between them. The codecs take a name or an array, and write a curve back as
 * keyframes.
 */
#include "engine/tween/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plumbay {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// In the order of Ease, where each has three members: in, out, in and out.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

// Four pieces of one parabola, each moved to its own middle and lowest point. At t = 0.5 the
// second applies: its middle is 1.5 / 2.75 = 0.5455, which gives 7.5625 * 0.0455² + 0.75 = 0.7656.
float BounceOut(float t) {
  constexpr float Steepness = 7.5625f, Span = 2.75f;
  const auto arc = [&](float middle, float lowest) {
    return Steepness * std::pow(t - middle / Span, 2.0f) + lowest;
  };
  if (t < 1 / Span) return arc(0, 0);
  if (t < 2 / Span) return arc(1.5f, 0.75f);
  if (t < 2.5f / Span) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// An ease that goes both ways has half the time for each, so it overshoots and swings further.
float EaseIn(Family family, float t, bool bothWays) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * Pi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      // Still 2^-10 at t = 0, so the call operator answers both ends itself instead of asking
      // here.
      return std::exp2(10 * (t - 1));
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / (bothWays ? 0.45f : 0.3f));
    case Family::Back: {
      const float overshoot = 1.70158f * (bothWays ? 1.525f : 1);
      return t * t * ((overshoot + 1) * t - overshoot);
    }
    case Family::Bounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

float Bezier(float from, float first, float second, float to, float t) {
  const float u = 1 - t;
  return u * u * u * from + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * to;
}

float EvaluateSpan(const Keyframe& from, const Keyframe& to, float time) {
  constexpr int Halvings = 22;
  const float length = to.time - from.time;
  const float share = (time - from.time) / length;
  // Time is a Bézier of the parameter too, so the parameter is found by halving, to within 2^-22
  // of the span. This needs time to rise with the parameter, as it does for weights from 0 to 1.
  float low = 0, high = 1;
  for (int i = 0; i < Halvings; ++i) {
    const float middle = (low + high) / 2;
    (Bezier(0, from.outWeight, 1 - to.inWeight, 1, middle) < share ? low : high) = middle;
  }
  return Bezier(from.value, from.value + from.outTangent * from.outWeight * length,
                to.value - to.inTangent * to.inWeight * length, to.value, (low + high) / 2);
}

}  // namespace

void Keyframe::Describe(TypeBuilder<Keyframe>& type) {
  type.Field("time", &Keyframe::time)
      .Field("value", &Keyframe::value)
      .Field("inTangent", &Keyframe::inTangent)
      .Field("outTangent", &Keyframe::outTangent)
      .Field("inWeight", &Keyframe::inWeight)
      .Field("outWeight", &Keyframe::outWeight);
}

Curve Curve::CubicBezier(float x1, float y1, float x2, float y2) {
  // A vertical tangent has no slope; one that is very nearly vertical draws the same curve.
  constexpr float LeastWeight = 1e-6f;
  // Tangent times weight must give back the control point's height: for (0.25, 0.1) the slope is
  // 0.4, and 0.4 * 0.25 = 0.1 again.
  const float outWeight = std::max(x1, LeastWeight), inWeight = std::max(1 - x2, LeastWeight);
  return {{{.time = 0, .value = 0, .outTangent = y1 / outWeight, .outWeight = outWeight},
           {.time = 1, .value = 1, .inTangent = (1 - y2) / inWeight, .inWeight = inWeight}}};
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  // The first key lies before `time` by now, so there is a previous key, and the span between the
  // two cannot have zero length.
  const auto next = std::ranges::find_if(keys, [&](const Keyframe& key) { return key.time > time; });
  return next == keys.end() ? keys.back().value : EvaluateSpan(*std::prev(next), *next, time);
}

float Easing::operator()(float time) const {
  if (_curve && !_curve->keys.empty()) return _curve->Evaluate(time * _curve->keys.back().time);
  if (_ease <= Ease::Linear || time <= 0 || time >= 1) return Clamp01(time);
  // InOutCubic has index 8: 8 / 3 = 2 is Cubic and 8 % 3 = 2 is both ways, so 0.25 gives 0.5³ / 2
  // = 0.0625.
  const int index = static_cast<int>(_ease) - static_cast<int>(Ease::InSine);
  const auto family = static_cast<Family>(index / 3);
  if (index % 3 == 0) return EaseIn(family, time, false);
  if (index % 3 == 1) return 1 - EaseIn(family, 1 - time, false);
  return time < 0.5f ? EaseIn(family, 2 * time, true) / 2 : 1 - EaseIn(family, 2 - 2 * time, true) / 2;
}

void Codec<Curve>::Read(const JsonReader& in, Curve& value) {
  // An empty array counts as no keyframes, not as a Bézier.
  if (in.Size() == 0 || in.At(0).IsObject()) return Codec<std::vector<Keyframe>>::Read(in, value.keys);
  float points[4];
  in.Floats(points, 4);
  value = Curve::CubicBezier(points[0], points[1], points[2], points[3]);
}

void Codec<Curve>::Write(const Curve& value, const JsonWriter& out) {
  Codec<std::vector<Keyframe>>::Write(value.keys, out);
}

void Codec<Easing>::Read(const JsonReader& in, Easing& value) {
  if (in.IsArray()) {
    Curve curve;
    Codec<Curve>::Read(in, curve);
    value = std::move(curve);
  } else {
    // A curve left here would win over the ease just read.
    value._curve.reset();
    Codec<Ease>::Read(in, value._ease);
  }
}

void Codec<Easing>::Write(const Easing& value, const JsonWriter& out) {
  value._curve ? Codec<Curve>::Write(*value._curve, out) : Codec<Ease>::Write(value._ease, out);
}

}  // namespace plumbay
