// Flags, and enumerations read from text. Those that walk or parse need a table of names.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"

namespace plumbay {

// Whether the two share any bit, so a flag of zero is never there.
template <class Enum>
  requires std::is_enum_v<Enum>
constexpr bool HasFlag(Enum value, Enum flag) {
  return (static_cast<int64_t>(value) & static_cast<int64_t>(flag)) != 0;
}

// Ascending as unsigned numbers, so negative members come last.
template <NamedEnum Enum>
std::vector<Enum> GetEnumValues() {
  std::vector<Enum> values;
  for (const EnumName<Enum>& entry : NamesOf(Enum{})) values.push_back(entry.value);
  std::ranges::sort(values, {}, [](Enum value) { return static_cast<uint64_t>(value); });
  return values;
}

template <NamedEnum Enum, class Callback>
void DoForAllFlags(Enum value, Callback action) {
  for (const Enum member : GetEnumValues<Enum>()) {
    if (HasFlag(value, member)) action(member);
  }
}

// The set bits among the lowest `positions`, which wrap round after 64 bits, or 32 for a narrower type.
template <std::integral T>
constexpr uint8_t CountBits(T value, uint8_t positions) {
  constexpr int width = sizeof(T) == sizeof(int64_t) ? 64 : 32;
  uint8_t count = 0;
  for (int i = 0; i < positions; ++i) count += (static_cast<uint64_t>(value) >> (i % width)) & 1;
  return count;
}

namespace detail {

template <NamedEnum Enum, class Equal>
std::optional<Enum> ParseEnumList(std::string_view text, Equal equal) {
  using Number = std::underlying_type_t<Enum>;
  if (const std::optional<Number> number = ParseNumber<Number>(text)) return static_cast<Enum>(*number);

  const auto names = NamesOf(Enum{});
  Number combined = 0;
  for (const std::string& part : Split(text, ',')) {
    const auto member =
        std::ranges::find_if(names, [&](const auto& entry) { return equal(entry.name, Trim(part)); });
    if (member == names.end()) return std::nullopt;
    combined |= static_cast<Number>(member->value);
  }
  return static_cast<Enum>(combined);
}

}  // namespace detail

// A name, names joined by commas, or a number. Case matters. Throws std::invalid_argument.
template <NamedEnum Enum>
Enum ParseToEnum(std::string_view text) {
  const std::optional<Enum> value = detail::ParseEnumList<Enum>(text, std::equal_to<>());
  if (!value) throw std::invalid_argument(Format("\"{0}\" names no member of the enumeration", text));
  return *value;
}

// The same in any case.
template <NamedEnum Enum>
std::optional<Enum> TryParseToEnum(std::string_view text) {
  return detail::ParseEnumList<Enum>(text, EqualsIgnoreCase);
}

}  // namespace plumbay
