// Stores take values of any type through a virtual call, so a value travels as its address together with a
// table of what can be done with its type.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "modules/core/json/json_provider.h"

namespace plumbay {

// Stored as plain text; everything else, enumerations too, is stored as JSON.
template <class T>
concept SimpleType = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

struct StoredType {
  std::string_view Name;
  void (*WriteJson)(const void* value, const JsonWriter& out) = nullptr;
  void (*ReadJson)(const JsonReader& in, void* value) = nullptr;
  // Set in place of the two above for a simple type.
  std::string (*WriteText)(const void* value) = nullptr;
  bool (*ReadText)(std::string_view text, void* value) = nullptr;

  template <class T>
  static const StoredType& Of();

  template <class T>
  bool Is() const {
    return this == &Of<T>();
  }
  bool IsSimpleType() const { return WriteText != nullptr; }
};

// A value to store, and a place for one to be read.
template <class Void>
struct ErasedValue {
  template <class T>
  explicit ErasedValue(T* value) : Address(value), Type(StoredType::Of<std::remove_const_t<T>>()) {}

  // Null unless it is a T.
  template <class T>
  auto* As() const {
    using Target = std::conditional_t<std::is_const_v<Void>, const T, T>;
    return Type.template Is<T>() ? static_cast<Target*>(Address) : nullptr;
  }

  Void* Address;
  const StoredType& Type;
};
using StoredValue = ErasedValue<const void>;
using ValueSlot = ErasedValue<void>;

// The text of a record: "True", "-5", or JSON.
std::string ToRecordText(const StoredValue& value, const IJsonProvider& json);
// Throws FormatError or JsonError.
void FromRecordText(std::string_view text, const ValueSlot& slot, const IJsonProvider& json);

namespace detail {

template <SimpleType T>
std::optional<T> ParseSimple(std::string_view text) {
  if constexpr (std::same_as<T, std::string>) {
    return std::string(text);
  } else if constexpr (std::same_as<T, bool>) {
    return ParseBool(text);
  } else if constexpr (std::same_as<T, char>) {
    return text.size() == 1 ? std::optional(text[0]) : std::nullopt;
  } else {
    return ParseNumber<T>(text);
  }
}

// What `read` puts into a fresh T if it answers true, and otherwise the default.
template <class T, class Read>
T ReadOr(T defaultValue, Read read) {
  T value{};
  if (read(ValueSlot(&value))) return value;
  return defaultValue;
}

}  // namespace detail

template <class T>
const StoredType& StoredType::Of() {
  static const StoredType table = [] {
    StoredType type{TypeName<T>()};
    if constexpr (SimpleType<T>) {
      type.WriteText = [](const void* value) { return ToText(*static_cast<const T*>(value)); };
      type.ReadText = [](std::string_view text, void* value) {
        std::optional<T> parsed = detail::ParseSimple<T>(text);
        if (parsed) *static_cast<T*>(value) = std::move(*parsed);
        return parsed.has_value();
      };
    } else {
      type.WriteJson = detail::OpsOf<T>.write;
      type.ReadJson = detail::OpsOf<T>.read;
    }
    return type;
  }();
  return table;
}

}  // namespace plumbay
