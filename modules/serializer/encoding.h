// How single values look in the bytes. Everything is little-endian and unpadded, and strings and collections
// begin with a 16-bit count. Neither class owns its bytes, and neither ever steps outside them.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/byte_cursor.h"
#include "engine/base/files.h"

namespace plumbay::MirelSerializer {

// What a description says a stored value is. Ids below these are class ids; ids above them mean nothing.
enum TypeId : std::uint8_t {
  BoolId = 200,
  ByteId,
  ShortId,
  UShortId,
  IntId,
  UIntId,
  LongId,
  ULongId,
  StringId,
  ArrayId,
  ListId,
  DictionaryId,
  ReservedTwoBytesId,
  FloatId,
  ReservedEightBytesId,
};

constexpr bool IsDefaultType(std::uint8_t id) { return id >= BoolId; }

// How many further type records follow the id in a description: the items', or the keys' and the values'.
constexpr int SubTypeCount(std::uint8_t id) {
  if (id == DictionaryId) return 2;
  return id == ArrayId || id == ListId ? 1 : 0;
}

constexpr bool IsCollection(std::uint8_t id) { return SubTypeCount(id) > 0; }

inline constexpr std::size_t CountSize = 2;
inline constexpr std::size_t MaxCount = 65535;

// Fills a buffer that was sized beforehand; throws std::out_of_range at its end.
class Writer {
 public:
  explicit Writer(std::span<std::uint8_t> bytes) : _rest(bytes) {}

  template <std::integral Number>
  void Serialize(Number value) {
    auto bits = static_cast<std::uint64_t>(value);
    for (std::uint8_t& byte : Take(sizeof(Number))) {
      byte = static_cast<std::uint8_t>(bits);
      bits >>= 8;
    }
  }
  void Serialize(float value) { Serialize(std::bit_cast<std::uint32_t>(value)); }
  void Serialize(std::string_view text);
  void SerializeCount(std::size_t count, TypeId collection);
  void SerializeRaw(ByteSpan bytes);

 private:
  std::span<std::uint8_t> Take(std::size_t count);

  std::span<std::uint8_t> _rest;
};

// Reads forwards; throws TruncatedDataError, a std::out_of_range, at the end of the bytes.
class Reader {
 public:
  explicit Reader(ByteSpan bytes) : _cursor(bytes) {}

  template <class Value>
  Value Deserialize() {
    if constexpr (std::same_as<Value, bool>) {
      return _cursor.Read<std::uint8_t>() == 1;  // Any other byte is false.
    } else if constexpr (std::same_as<Value, float>) {
      return std::bit_cast<float>(_cursor.Read<std::uint32_t>());
    } else if constexpr (std::same_as<Value, std::string>) {
      const ByteSpan text = _cursor.Take(DeserializeCount());
      return std::string(text.begin(), text.end());
    } else {
      return _cursor.Read<Value>();
    }
  }
  std::size_t DeserializeCount() { return _cursor.Read<std::uint16_t>(); }
  void Skip(std::size_t count) { _cursor.Skip(count); }
  std::size_t Offset() const { return _cursor.Offset(); }
  std::size_t Size() const { return _cursor.Size(); }

  // Held while a value nested in another is read; throws NestingError past the depth that any container
  // of ours needs.
  ByteCursor::Nesting Enter() { return _cursor.Enter(); }

 private:
  static_assert(CountSize == sizeof(std::uint16_t));

  ByteCursor _cursor;
};

}  // namespace plumbay::MirelSerializer
