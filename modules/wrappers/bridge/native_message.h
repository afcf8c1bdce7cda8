// The data of most native messages is a small JSON object. A member that it lacks reads as empty or false;
// data that is no such object, or a member of another kind, throws JsonError.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/enum_names.h"
#include "engine/base/json.h"

namespace plumbay::NativeMessage {

std::string Text(std::string_view data, std::string_view member);
bool Flag(std::string_view data, std::string_view member);

// The enumerator that {"state": ...} names exactly; nothing for any other data.
template <NamedEnum Enum>
std::optional<Enum> State(std::string_view data) {
  try {
    return ParseEnum<Enum>(Text(data, "state"));
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace plumbay::NativeMessage
