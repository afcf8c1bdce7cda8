/*
 * Checks that a ByteCursor reads little-endian numbers and views of the data, that a read past the
 * end throws without moving it, and that nesting is limited. A cursor only views its bytes, so
 * each array is declared before the cursor and outlives it. ReadNested drives the nesting test by
 * recursing through Enter, whose result holds one level of depth until it leaves its scope.
 */
#include "engine/base/byte_cursor.h"

#include <gtest/gtest.h>

#include <limits>

namespace plumbay {
namespace {

enum class Kind : std::uint8_t { A = 1, B = 0xF0 };

TEST(ByteCursorTest, ReadsLittleEndianNumbersAndRunsOfBytes) {
  const Bytes data = {0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0xF0, 3, 'a', 'b', 'c', 9};
  ByteCursor in(data);
  EXPECT_EQ(in.Read<std::uint16_t>(), 0x1234);
  EXPECT_EQ(in.Read<std::int32_t>(), -2);
  EXPECT_EQ(in.Read<Kind>(), Kind::B);
  // The count, 3, is read from offset 7 before Take runs, so the view starts at 8.
  const ByteSpan text = in.Take(in.Read<std::uint8_t>());
  EXPECT_EQ(AsText(text), "abc");
  EXPECT_EQ(text.data(), data.data() + 8) << "a view of the data, not a copy";
  EXPECT_EQ(in.Remaining(), 1U);
  in.Skip(1);
  EXPECT_TRUE(in.AtEnd());
  in.Seek(2);
  EXPECT_EQ(in.Read<std::uint8_t>(), 0xFE);
}

TEST(ByteCursorTest, AReadPastTheEndThrowsAndTakesNothing) {
  const Bytes data(10, 0);
  constexpr std::size_t Huge = std::numeric_limits<std::size_t>::max();
  struct Case {
    std::size_t start;
    std::function<void(ByteCursor&)> read;
  };
  const std::vector<Case> cases = {
      {7, [](ByteCursor& in) { in.Read<std::uint64_t>(); }},
      {10, [](ByteCursor& in) { in.Read<std::uint8_t>(); }},
      {9, [](ByteCursor& in) { in.Read<std::int16_t>(); }},
      {4, [](ByteCursor& in) { in.Take(7); }},
      {1, [](ByteCursor& in) { in.Take(Huge); }},  // Would wrap if the offset were added first.
      {1, [](ByteCursor& in) { in.Skip(Huge - 1); }},
      {0, [](ByteCursor& in) { in.Seek(11); }},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    ByteCursor in(data);
    // Offset 10, just behind the last byte, is still a valid place to seek to, while 11 is not.
    in.Seek(cases[i].start);
    EXPECT_THROW(cases[i].read(in), TruncatedDataError) << "case " << i;
    EXPECT_EQ(in.Offset(), cases[i].start) << "case " << i;
  }
}

// Each byte 1 opens a value inside the last, as a hostile chain of records would.
int ReadNested(ByteCursor& in) {
  if (in.AtEnd() || in.Read<std::uint8_t>() != 1) return in.Depth();
  // Held by name so that the level lasts through the recursive call. The innermost depth is read
  // before any level is given back.
  const auto nested = in.Enter();
  return ReadNested(in);
}

TEST(ByteCursorTest, NestingDeeperThanTheLimitThrowsAndUnwindsTheDepth) {
  const Bytes deepest(4, 1);
  ByteCursor fits(deepest, 4);
  EXPECT_EQ(ReadNested(fits), 4);
  EXPECT_EQ(fits.Depth(), 0);

  // The fifth byte asks for a fifth level where four are allowed.
  const Bytes deeper(5, 1);
  ByteCursor refused(deeper, 4);
  EXPECT_THROW(ReadNested(refused), NestingError);
  EXPECT_EQ(refused.Depth(), 0);

  const Bytes endless(100'000, 1);
  ByteCursor byDefault(endless);
  EXPECT_THROW(ReadNested(byDefault), NestingError);
  // One byte was read for each level allowed, and one more for the level that was refused.
  EXPECT_EQ(byDefault.Offset(), ByteCursor::DefaultMaxDepth + 1U);
}

}  // namespace
}  // namespace plumbay
