// Reads data that came from outside (downloads, server replies, stored records) front to back. Every read is
// checked against the end, and values nested in values against a depth, so that no length, count or chain
// of records in the data can take a reader past its bytes or through its stack. Numbers are little-endian,
// as in every format of ours.
//
//   ByteCursor in(bytes);
//   const auto count = in.Read<std::uint16_t>();
//   const ByteSpan name = in.Take(in.Read<std::uint8_t>());
//   const auto nested = in.Enter();  // throws NestingError beyond the depth
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

#include "engine/base/files.h"

namespace plumbay {

// The data ends before what it says it holds.
class TruncatedDataError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

class NestingError : public std::length_error {
 public:
  using std::length_error::length_error;
};

class ByteCursor {
 public:
  // Deep enough for any record of ours, and shallow enough for any stack.
  static constexpr int DefaultMaxDepth = 64;

  explicit ByteCursor(ByteSpan bytes, int maxDepth = DefaultMaxDepth) : _bytes(bytes), _maxDepth(maxDepth) {}

  // A number, or an enumeration of that width.
  template <class Number>
    requires(std::integral<Number> || std::is_enum_v<Number>)
  Number Read() {
    const ByteSpan bytes = Take(sizeof(Number));
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < sizeof(Number); ++i) bits |= std::uint64_t{bytes[i]} << (8 * i);
    return static_cast<Number>(bits);
  }

  // The next `count` bytes, which stay those of the data.
  ByteSpan Take(std::size_t count);
  void Skip(std::size_t count) { Take(count); }
  // To an offset from the start, which may be the end.
  void Seek(std::size_t offset);

  std::size_t Offset() const { return _offset; }
  std::size_t Size() const { return _bytes.size(); }
  std::size_t Remaining() const { return _bytes.size() - _offset; }
  bool AtEnd() const { return _offset == _bytes.size(); }

  // Held while a nested value is read.
  class [[nodiscard]] Nesting {
   public:
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() { --_cursor._depth; }

   private:
    friend class ByteCursor;
    explicit Nesting(ByteCursor& cursor) : _cursor(cursor) {}
    ByteCursor& _cursor;
  };

  Nesting Enter();
  int Depth() const { return _depth; }

 private:
  ByteSpan _bytes;
  std::size_t _offset = 0;
  int _maxDepth;
  int _depth = 0;
};

}  // namespace plumbay
