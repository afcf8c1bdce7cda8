// Dates in JSON are ISO 8601. The ending carries the kind: "Z" for universal, an offset for local time.
#pragma once

#include "engine/base/date_time.h"
#include "engine/base/type_table.h"

namespace plumbay {

template <>
struct Codec<DateTime> {
  static void Read(const JsonReader& in, DateTime& value);
  static void Write(const DateTime& value, const JsonWriter& out);
};

}  // namespace plumbay
