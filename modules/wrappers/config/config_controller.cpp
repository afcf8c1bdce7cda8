/*
 * Converts one JSON value to the type its reader asks for, whatever form it was sent in. The
 * numeric readers share one conversion, which parses strings, counts booleans as 1 or 0 and checks
 * integers for range; the bool reader uses it too for values that are not text.
 */
#include "modules/wrappers/config/config_controller.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/format.h"

namespace plumbay {
namespace {

template <class T>
T Require(std::optional<T> parsed, const JsonReader& in) {
  if (!parsed) throw JsonError(Format("Cannot convert '{0}'", in.String()));
  return *parsed;
}

template <class Number>
Number ToNumber(const JsonReader& in) {
  if (in.IsString()) return Require(ParseNumber<Number>(in.String()), in);
  if (in.Raw().is_boolean()) return in.Bool() ? 1 : 0;
  if constexpr (std::is_floating_point_v<Number>) {
    return static_cast<Number>(in.Number());
  } else {
    using Limits = std::numeric_limits<Number>;
    if (!in.Raw().is_number_float()) return static_cast<Number>(in.Integer(Limits::min(), Limits::max()));
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(in.Number());
    // The bound is 2^31 for int and 2^63 for int64, both exact as doubles. The largest int64 is
    // not: it would round up to 2^63 and let that value through to an undefined cast.
    if (std::abs(rounded) >= -static_cast<double>(Limits::min())) throw JsonError("The number is too large");
    return static_cast<Number>(rounded);
  }
}

}  // namespace

void ReadConfigValue(const JsonReader& in, bool& value) {
  // Compared as a double, since 0.5 would round to 0 as an integer and read as false.
  value = in.IsString() ? Require(ParseBool(in.String()), in) : ToNumber<double>(in) != 0;
}

void ReadConfigValue(const JsonReader& in, int& value) { value = ToNumber<int>(in); }
void ReadConfigValue(const JsonReader& in, std::int64_t& value) { value = ToNumber<std::int64_t>(in); }
void ReadConfigValue(const JsonReader& in, float& value) { value = ToNumber<float>(in); }
void ReadConfigValue(const JsonReader& in, double& value) { value = ToNumber<double>(in); }

void ReadConfigValue(const JsonReader& in, std::string& value) {
  if (in.IsNull()) {
    value.clear();
  } else if (in.IsNumber()) {
    value = in.Raw().dump();
  } else {
    value = in.Raw().is_boolean() ? ToText(in.Bool()) : in.String();
  }
}

}  // namespace plumbay
