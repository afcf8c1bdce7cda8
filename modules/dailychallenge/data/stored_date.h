// The 64-bit date text of the stored progress record: ticks in the low 62 bits and the kind in the top two
// (0 unspecified, 1 UTC, 2 local). A local time keeps its UTC ticks and reads back in the current zone, so
// its text is a negative number. Older records are written this way, so the form cannot change.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace plumbay::StoredDate {

std::string ToText(DateTime date);
// None when the text is no 64-bit integer.
std::optional<DateTime> FromText(std::string_view text);

}  // namespace plumbay::StoredDate
