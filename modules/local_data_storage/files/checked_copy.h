// A copy of a text that tells damage from content. It opens with the CRC-32 of the rest, in eight hex digits,
// and a space: records that many parts share, or that name a player, must not pass unseen when damage still
// parses. Then, on a line of its own, the number of the text, which grows with each write and tells the
// newest copy whatever files of its ring are gone.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/files.h"

namespace plumbay::local_storage {

struct CheckedCopy {
  std::uint64_t Number = 0;
  std::string_view Text;  // Within the bytes decoded.

  static Bytes Encode(std::string_view text, std::uint64_t number);
  // Nothing unless the check holds.
  static std::optional<CheckedCopy> Decode(ByteSpan bytes);
};

}  // namespace plumbay::local_storage
