/*
 * Converts rotations, colours, rectangles and type references between JSON and their values, for
 * the Codec templates to use as field values. Most lean on the vector codecs or on a plain array
 * of four floats.
 */
#include "engine/base/type_table.h"

#include <fmt/format.h>

namespace plumbay {

void detail::ThrowUnknownName(std::string_view name, std::string_view kind) {
  throw JsonError(fmt::format("\"{}\" is no {}", name, kind));
}

void Codec<Quaternion>::Read(const JsonReader& in, Quaternion& value) {
  // Any form the vector codec accepts works here, so a lone 90 means 90 degrees about all three
  // axes.
  Vector3 degrees{0};
  Codec<Vector3>::Read(in, degrees);
  value = FromEulerAngles(degrees);
}

void Codec<Quaternion>::Write(const Quaternion& value, const JsonWriter& out) {
  Codec<Vector3>::Write(ToEulerAngles(value), out);
}

void Codec<Color>::Read(const JsonReader& in, Color& value) {
  if (in.IsString()) {
    const std::optional<Color> color = Color::Parse(in.String());
    if (!color) detail::ThrowUnknownName(in.String(), "colour");
    value = *color;
    return;
  }
  float channels[4];
  in.Floats(channels, 4);
  value = {channels[0], channels[1], channels[2], channels[3]};
}

void Codec<Color>::Write(const Color& value, const JsonWriter& out) {
  // A colour read from text is also written as four numbers, so the "#" form does not survive a
  // round trip.
  Codec<Vector4>::Write({value.r, value.g, value.b, value.a}, out);
}

void Codec<Rect>::Read(const JsonReader& in, Rect& value) {
  float numbers[4];
  in.Floats(numbers, 4);
  value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Codec<Rect>::Write(const Rect& value, const JsonWriter& out) {
  Codec<Vector4>::Write({value.x, value.y, value.width, value.height}, out);
}

void Codec<const TypeInfo*>::Read(const JsonReader& in, const TypeInfo*& value) {
  value = in.IsNull() ? nullptr : Types::Find(std::string_view(in.String()));
  // Null is a valid value, so only a failed look-up throws, and by then value has been overwritten
  // with null.
  if (!value && !in.IsNull()) detail::ThrowUnknownName(in.String(), "registered type");
}

void Codec<const TypeInfo*>::Write(const TypeInfo* value, const JsonWriter& out) {
  if (value) out.String(value->Name());
}

}  // namespace plumbay
