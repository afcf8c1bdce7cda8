/*
 * Checks reads, jumps and nesting against their limits before anything changes, so a cursor that
 * throws stays where it was.
 */
#include "engine/base/byte_cursor.h"

#include <fmt/format.h>

namespace plumbay {

ByteSpan ByteCursor::Take(std::size_t count) {
  // Compares with what remains instead of adding to the offset, since a huge count could make that
  // sum wrap around.
  if (count > Remaining()) {
    throw TruncatedDataError(
        fmt::format("The data ends at byte {}, within {} bytes wanted at byte {}", Size(), count, _offset));
  }
  _offset += count;
  return _bytes.subspan(_offset - count, count);
}

void ByteCursor::Seek(std::size_t offset) {
  if (offset > Size())
    throw TruncatedDataError(fmt::format("The data ends at byte {}, before byte {}", Size(), offset));
  _offset = offset;
}

ByteCursor::Nesting ByteCursor::Enter() {
  if (_depth >= _maxDepth)
    throw NestingError(fmt::format("The data is nested too deeply. limit: {}", _maxDepth));
  ++_depth;
  return Nesting(*this);
}

}  // namespace plumbay
