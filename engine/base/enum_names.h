// An enumeration whose names are sent, stored or written in templates states them once, beside itself:
//
//   enum class Axis { Horizontal, Vertical };
//   constexpr auto NamesOf(Axis) { return NamesInOrder<Axis>("Horizontal", "Vertical"); }
//
// Values that do not count up from 0 list pairs: `return std::to_array<EnumName<Axis>>({{Axis::A, "A"}});`.
// For an enumeration inside a class, NamesOf is a friend.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace plumbay {

template <class Enum>
struct EnumName {
  Enum value;
  std::string_view name;
};

template <class Enum>
concept NamedEnum = requires(Enum value) { NamesOf(value); };

template <class Enum, class... Names>
constexpr auto NamesInOrder(Names... names) {
  int next = 0;
  return std::array{EnumName<Enum>{static_cast<Enum>(next++), names}...};
}

// Empty for a value that has no name.
template <NamedEnum Enum>
constexpr std::string_view NameOf(Enum value) {
  for (const EnumName<Enum>& entry : NamesOf(value)) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

template <NamedEnum Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
  for (const EnumName<Enum>& entry : NamesOf(Enum{})) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace plumbay
