/*
 * Writes strings, counts and raw bytes into a buffer sized in advance. Every write gets its bytes
 * from Take, which moves the start of the remaining span forward, so the order of calls is the
 * order of the bytes.
 */
#include "modules/serializer/encoding.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace plumbay::MirelSerializer {
namespace {

std::string_view CollectionName(TypeId collection) {
  if (collection == DictionaryId) return "dictionary";
  return collection == ArrayId ? "array" : "list";
}

}  // namespace

void Writer::Serialize(std::string_view text) {
  if (text.size() > MaxCount) {
    throw std::length_error(
        fmt::format("Try serialize too long string. length (bytes): {}. limit: {}", text.size(), MaxCount));
  }
  // The limit check has to come first: cast to 16 bits, a length of 65536 would be written as 0.
  Serialize(static_cast<std::uint16_t>(text.size()));
  std::ranges::copy(text, Take(text.size()).begin());
}

void Writer::SerializeCount(std::size_t count, TypeId collection) {
  if (count > MaxCount) {
    throw std::length_error(fmt::format("Try serialize too long {}. length: {}. limit: {}",
                                        CollectionName(collection), count, MaxCount));
  }
  Serialize(static_cast<std::uint16_t>(count));
}

void Writer::SerializeRaw(ByteSpan bytes) { std::ranges::copy(bytes, Take(bytes.size()).begin()); }

std::span<std::uint8_t> Writer::Take(std::size_t count) {
  // Checked before the span is cut, since first() with too large a count is undefined behaviour.
  if (count > _rest.size()) throw std::out_of_range("[Serializer] Write past the end of the buffer");
  const std::span<std::uint8_t> taken = _rest.first(count);
  _rest = _rest.subspan(count);
  return taken;
}

}  // namespace plumbay::MirelSerializer
