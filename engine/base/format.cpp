/*
 * Fills positional patterns with values, and reads numbers and truth values back from text,
 * without regard to the system's locale. FormatList copies the literal text and hands what stands
 * between braces to ItemText, which picks the argument, lets it write itself and pads the result.
 * Hexadecimal apart, a finite number is turned into decimal digits, rounded there, and written out
 * by FixedText or GeneralText. A fault in a pattern travels up as a FormatError, which
 * TryFormatList turns into a returned value.
 */
#include "engine/base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/base/strings.h"

namespace plumbay {
namespace {

// Bounds the padding that a pattern can ask for. GeneralText also uses it as "no limit", since it
// is more than the digits written there.
constexpr int MaxWidth = 1000;

// A number as 0.Digits x 10^Point. Rounding these digits, not the binary value, makes 2.675 round up.
struct Decimal {
  bool Negative = false;
  std::string Digits;  // No zeros at either end; empty for zero.
  // Counted from the first digit: 2.675 is "2675" with 1, 1200 is "12" with 4, and 0.05 is "5"
  // with -1.
  int Point = 0;

  // Positions outside the digits read as '0', which supplies the zeros between the point and the
  // first digit as well as the padding.
  char DigitAt(int index) const { return index >= 0 && index < std::ssize(Digits) ? Digits[index] : '0'; }

  void Normalize() {
    Digits.erase(Digits.find_last_not_of('0') + 1);
    // Zero loses its sign too, so -0.04 with one decimal is written 0.0, not -0.0.
    if (Digits.empty()) *this = {};
  }

  // Looks at the first dropped digit alone. A negative count means that the value is less than a
  // tenth of the last place kept: DigitAt then answers '0' and the result is zero.
  void KeepDigits(int count) {
    if (count >= std::ssize(Digits)) return;
    const bool up = DigitAt(count) >= '5';
    Digits.resize(std::max(count, 0));
    if (up) {
      // Nines at the end would carry and become zeros, so they go. If nothing is left, the carry
      // makes a new first digit: 0.996 kept to two digits turns "99" into "1" and Point into 1,
      // which is 1.
      Digits.erase(Digits.find_last_not_of('9') + 1);
      if (Digits.empty()) {
        Digits = "0";
        ++Point;
      }
      ++Digits.back();
    }
    Normalize();
  }
};

template <class T>
Decimal ToDecimal(T value) {
  char buffer[40];
  std::string text;
  if constexpr (std::floating_point<T>) {
    // The shortest digits that read back the same, with one digit before the point, as in
    // "2.675e+00"; hence the 1 added to the exponent below.
    text.assign(buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr);
  } else {
    text = std::to_string(value);
  }
  const size_t exponent = text.find('e');
  Decimal number{.Negative = text[0] == '-', .Digits = text.substr(0, exponent)};
  std::erase_if(number.Digits, [](char c) { return c == '-' || c == '.'; });
  // Point must be set before Normalize drops the zeros at the end, or 1200 would become 12.
  number.Point = exponent == std::string::npos ? static_cast<int>(number.Digits.size())
                                               : std::stoi(text.substr(exponent + 1)) + 1;
  number.Normalize();
  return number;
}

// The least digits are reached by padding with zeros, MostFraction is kept by rounding, and whole
// digits are not cut.
struct Picture {
  int LeastWhole = 1;
  int LeastFraction = 0;
  int MostFraction = 0;
  bool Grouped = false;
};

std::string FixedText(Decimal number, const Picture& picture) {
  // Rounding comes first because a carry can add a whole digit: 9.99 with one decimal becomes
  // 10.0.
  number.KeepDigits(number.Point + picture.MostFraction);
  std::string text = number.Negative ? "-" : "";
  for (int left = std::max(number.Point, picture.LeastWhole); left > 0; --left) {
    text += number.DigitAt(number.Point - left);
    // `left` counts this digit and the whole digits after it, so 1234567 gets its commas at 7 and
    // 4.
    if (picture.Grouped && left > 1 && left % 3 == 1) text += ',';
  }
  const int fraction = std::max(static_cast<int>(number.Digits.size()) - number.Point, picture.LeastFraction);
  if (fraction > 0) text += '.';
  for (int i = 0; i < fraction; ++i) text += number.DigitAt(number.Point + i);
  return text;
}

// Plain from 0.0001 up to `wholeDigits` digits before the point, with an exponent beyond.
std::string GeneralText(Decimal number, int wholeDigits) {
  const Picture allDigits{.MostFraction = MaxWidth};
  const int exponent = number.Point - 1;
  // For a double, 123456789012345 stays plain, while 1E+15 and 1E-05 take an exponent.
  if (exponent > -5 && exponent < wholeDigits) return FixedText(number, allDigits);
  number.Point = 1;
  return fmt::format("{}E{:+03}", FixedText(number, allDigits), exponent);
}

// Text outside the first and last 0 or # is copied as it stands. "#,##0.0#" means grouped, at
// least one whole digit and one or two decimals, so 1234.5 gives 1,234.5.
std::string PictureText(const Decimal& number, std::string_view pattern) {
  const size_t first = pattern.find_first_of("0#");
  if (first == std::string_view::npos) return std::string(pattern);
  const size_t end = pattern.find_last_of("0#") + 1;
  const std::string_view body = pattern.substr(first, end - first);
  const std::string_view whole = body.substr(0, body.find('.'));
  const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
  const Picture picture{.LeastWhole = static_cast<int>(std::ranges::count(whole, '0')),
                        .LeastFraction = static_cast<int>(std::ranges::count(fraction, '0')),
                        .MostFraction = static_cast<int>(fraction.size()),
                        .Grouped = Contains(whole, ",")};
  return fmt::format("{}{}{}", pattern.substr(0, first), FixedText(number, picture), pattern.substr(end));
}

template <class T>
std::string NumberText(T value, std::string_view pattern) {
  if constexpr (std::floating_point<T>) {
    // These have no digits for ToDecimal to take apart, so they skip the pattern.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  }
  Decimal number = ToDecimal(value);
  constexpr int PlainDigits = std::integral<T> ? MaxWidth : std::same_as<T, float> ? 7 : 15;
  if (pattern.empty() || pattern == "R" || pattern == "G") return GeneralText(number, PlainDigits);

  // A letter with a count up to 255 is a named form. "00" also parses here, as count 0, and
  // reaches PictureText through the default case.
  const auto count = ParseNumber<uint8_t>(pattern.substr(1));
  if (!count && pattern.size() > 1) return PictureText(number, pattern);
  const int decimals = count.value_or(2);
  switch (pattern[0]) {
    case 'D':
    case 'd':
      return FixedText(number, {.LeastWhole = std::max<int>(count.value_or(1), 1)});
    case 'F':
    case 'f':
      return FixedText(number, {.LeastFraction = decimals, .MostFraction = decimals});
    case 'N':
    case 'n':
      return FixedText(number, {.LeastFraction = decimals, .MostFraction = decimals, .Grouped = true});
    case 'G':
    case 'g':
      if (count.value_or(0) == 0) return GeneralText(number, PlainDigits);
      // The count is of significant digits: 1234.5 with G3 keeps "123" and, having four whole
      // digits, becomes 1.23E+03.
      number.KeepDigits(*count);
      return GeneralText(number, *count);
    case 'X':
    case 'x':
      if constexpr (std::integral<T>) {
        // Signed arguments were widened to 64 bits, so -1 gives sixteen f's whatever type it came
        // from.
        const std::string digits = fmt::format("{:0{}x}", static_cast<uint64_t>(value), count.value_or(1));
        return pattern[0] == 'X' ? ToUpper(digits) : digits;
      }
      throw FormatError("Only whole numbers can be written in hexadecimal");
    default:
      return PictureText(number, pattern);
  }
}

// `item` is what stands between the braces: index[,width][:pattern].
std::string ItemText(std::string_view item, std::span<const FormatArgument> arguments) {
  // Cut at the colon first, so that the comma in {0:#,##0} belongs to the picture and is not taken
  // for a width.
  const std::string_view head = item.substr(0, item.find(':'));
  const size_t comma = head.find(',');
  const auto index = ParseNumber<size_t>(head.substr(0, comma));
  const auto width = comma == std::string_view::npos ? 0 : ParseNumber<int16_t>(head.substr(comma + 1));
  if (!index || *index >= arguments.size() || !width || std::abs(*width) > MaxWidth) {
    throw FormatError(fmt::format("Cannot fill in {{{}}} from {} arguments", item, arguments.size()));
  }
  const std::string text = arguments[*index].ToString(item.substr(std::min(head.size() + 1, item.size())));
  if (*width == 0) return text;
  // A positive width aligns to the right, a negative one to the left. Longer text is not cut.
  return *width > 0 ? fmt::format("{:>{}}", text, *width) : fmt::format("{:<{}}", text, -*width);
}

}  // namespace

std::string FormatArgument::ToString(std::string_view pattern) const {
  return std::visit(
      [&]<class T>(const T& value) {
        // A text ignores its pattern. So do truth values, characters and time spans, which the
        // constructors have already made into texts.
        if constexpr (std::same_as<T, std::string>) {
          return value;
        } else if constexpr (std::same_as<T, DateTime>) {
          return value.ToString(pattern.empty() ? DateTime::GeneralPattern : pattern);
        } else {
          return NumberText(value, pattern);
        }
      },
      _value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '{' && c != '}') {
      text += c;
    } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
      text += pattern[++i];
    } else {
      // The first closing brace ends the item, so an item's own pattern cannot contain one.
      const size_t close = pattern.find('}', i);
      if (c == '}' || close == std::string_view::npos) {
        throw FormatError(fmt::format("Stray brace in \"{}\"", pattern));
      }
      text += ItemText(pattern.substr(i + 1, close - i - 1), arguments);
      i = close;
    }
  }
  return text;
}

FormatResult TryFormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  try {
    return {.Text = FormatList(pattern, arguments)};
  } catch (const FormatError& error) {
    // Text filled in before the fault is dropped. Exceptions of other types pass through.
    return {.Fault = error.what()};
  }
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  const std::string trimmed = Trim(text);
  // from_chars takes no "+", so one is skipped; before a minus it stays, or "+-5" would read as
  // -5.
  const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
  const char* end = trimmed.data() + trimmed.size();
  T value{};
  const auto result = std::from_chars(trimmed.data() + (plus ? 1 : 0), end, value);
  // Stopping short of the end is a failure too, so "12px" is not read as 12.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

// The template's body is visible only here, so each type that callers use needs its line. Built-in
// names avoid listing a type twice, as int64_t is long on some platforms and long long on others.
template std::optional<signed char> ParseNumber(std::string_view);
template std::optional<unsigned char> ParseNumber(std::string_view);
template std::optional<short> ParseNumber(std::string_view);
template std::optional<unsigned short> ParseNumber(std::string_view);
template std::optional<int> ParseNumber(std::string_view);
template std::optional<unsigned> ParseNumber(std::string_view);
template std::optional<long> ParseNumber(std::string_view);
template std::optional<unsigned long> ParseNumber(std::string_view);
template std::optional<long long> ParseNumber(std::string_view);
template std::optional<unsigned long long> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

}  // namespace plumbay
