// Text that does not depend on the player's language. Patterns come from translations and servers, so they
// are positional and checked:
//
//   Format("{0}:{1:00}", 3, 7)  ->  "3:07"        Format("{{{0,4}}}", true)  ->  "{True}"
//
// Number patterns: D2 (padded), X2 and x2 (hexadecimal), F2 (fixed), N0 (fixed, grouped), G7 (significant
// digits), or a picture such as 00, 0.0# and #,##0. Halves round away from zero. Dates take their own
// patterns.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/base/date_time.h"

namespace plumbay {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A copy of one value to be formatted.
class FormatArgument {
 public:
  using Variant = std::variant<std::string, int64_t, uint64_t, float, double, DateTime>;

  template <class T>
    requires std::is_arithmetic_v<T>
  FormatArgument(T value) {
    if constexpr (std::same_as<T, bool>) {
      _value = std::string(value ? "True" : "False");
    } else if constexpr (std::same_as<T, char>) {
      _value = std::string(1, value);
    } else if constexpr (std::floating_point<T>) {
      _value = value;
    } else {
      _value = std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>(value);
    }
  }
  FormatArgument(std::string text) : _value(std::move(text)) {}
  FormatArgument(std::string_view text) : _value(std::string(text)) {}
  FormatArgument(const char* text) : _value(std::string(text)) {}
  FormatArgument(DateTime time) : _value(time) {}
  FormatArgument(TimeSpan span) : _value(span.ToString()) {}

  const Variant& Value() const { return _value; }
  std::string ToString(std::string_view pattern = {}) const;

 private:
  Variant _value;
};

using FormatArguments = std::vector<FormatArgument>;

// Throws FormatError for a stray brace or an index without an argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
  return FormatList(pattern, FormatArguments{FormatArgument(arguments)...});
}

// For patterns from outside, such as downloaded texts: a broken one gives its fault rather than a throw, so
// that the caller can report it and fall back to a text of its own.
struct FormatResult {
  std::string Text;
  std::string Fault;  // Empty when the pattern was sound.

  explicit operator bool() const { return Fault.empty(); }
};

FormatResult TryFormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
FormatResult TryFormat(std::string_view pattern, const Args&... arguments) {
  return TryFormatList(pattern, FormatArguments{FormatArgument(arguments)...});
}

// One value. Without a pattern, a float or double gets the shortest text that reads back the same.
inline std::string ToText(const FormatArgument& value, std::string_view pattern = {}) {
  return value.ToString(pattern);
}

// The whole text as a number of any built-in type; blanks around it and a "+" are allowed. Nothing when it is
// no such number or does not fit.
template <class T>
std::optional<T> ParseNumber(std::string_view text);

// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace plumbay
