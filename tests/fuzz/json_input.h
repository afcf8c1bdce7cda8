// What a reader of JSON from outside makes of a fuzz input: the value, or nothing where JsonError refuses it.
// Any other exception passes through, since no caller expects one.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/json.h"
#include "engine/base/type_table.h"

namespace plumbay {

template <class T>
std::optional<T> ReadJsonOrNothing(std::string_view text) {
  try {
    return FromJsonText<T>(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace plumbay
