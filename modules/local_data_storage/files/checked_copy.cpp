/*
 * Encode puts a CRC over the number, a line end and the text; Decode takes the same layout apart
 * from the left and trusts the number only after the CRC has matched. Damage it detects gives an
 * empty optional.
 */
#include "modules/local_data_storage/files/checked_copy.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/base/format.h"
#include "modules/core/checksums/crc.h"

namespace plumbay::local_storage {
namespace {

constexpr std::size_t CheckDigits = 8;
constexpr int Hexadecimal = 16;

}  // namespace

Bytes CheckedCopy::Encode(std::string_view text, std::uint64_t number) {
  const std::string checked = fmt::format("{}\n{}", number, text);
  const std::string all = fmt::format("{:08x} {}", CrcCalculator::GetCrc(AsBytes(checked)), checked);
  return ToBytes(all);
}

std::optional<CheckedCopy> CheckedCopy::Decode(ByteSpan bytes) {
  const std::string_view all = AsText(bytes);
  // Copies written before the numbers came have a line end after the check, and count as the first.
  if (all.size() <= CheckDigits || (all[CheckDigits] != ' ' && all[CheckDigits] != '\n')) return std::nullopt;
  const bool isNumbered = all[CheckDigits] == ' ';
  const std::string digits(all.substr(0, CheckDigits));
  std::uint32_t check = 0;
  const auto [checkEnd, checkError] =
      std::from_chars(digits.c_str(), digits.c_str() + digits.size(), check, Hexadecimal);
  // from_chars stops without an error at the first character that is no hex digit: "12ab-678"
  // would yield 0x12ab, so the end must be reached too.
  if (checkError != std::errc() || checkEnd != digits.c_str() + digits.size()) return std::nullopt;
  const std::string_view checked = all.substr(CheckDigits + 1);
  // The CRC covers the number as well, so a changed digit there fails here.
  if (CrcCalculator::GetCrc(AsBytes(checked)) != check) return std::nullopt;
  if (!isNumbered) return CheckedCopy{0, checked};
  const std::size_t lineEnd = checked.find('\n');
  // Without this, npos + 1 would wrap to 0 and the number would be returned as part of the text.
  if (lineEnd == std::string_view::npos) return std::nullopt;
  const std::optional<std::uint64_t> number = ParseNumber<std::uint64_t>(checked.substr(0, lineEnd));
  if (!number) return std::nullopt;
  return CheckedCopy{*number, checked.substr(lineEnd + 1)};
}

}  // namespace plumbay::local_storage
