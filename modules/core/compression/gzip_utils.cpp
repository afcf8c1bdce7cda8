/*
 * Packs and unpacks gzip data in memory. Both directions set up a z_stream, hand it to a Closer
 * and let Pump drive zlib until the stream ends, gathering the output in chunks.
 */
#include "modules/core/compression/gzip_utils.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>
#include <memory>

namespace plumbay {
namespace {

// Adding 16 asks zlib for a gzip header and trailer.
constexpr int GZipWindowBits = MAX_WBITS + 16;
constexpr int DefaultMemoryLevel = 8;
constexpr size_t ChunkSize = 16 * 1024;

using Closer = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// Runs `step`, which is deflate or inflate, to the end of the stream.
Bytes Pump(z_stream& stream, ByteSpan input, int (*step)(z_stream*, int), int flush,
           size_t maxBytes = SIZE_MAX) {
  // avail_in is a uInt, and the cast below would silently cut a larger size down.
  if (input.size() > std::numeric_limits<uInt>::max()) throw GZipError("The data is too large");
  stream.next_in = input.data();
  stream.avail_in = static_cast<uInt>(input.size());

  Bytes output;
  std::array<uint8_t, ChunkSize> chunk;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = chunk.data();
    stream.avail_out = ChunkSize;
    status = step(&stream, flush);
    // Input that ends early lands here too: inflate can make no progress and returns Z_BUF_ERROR.
    if (status != Z_OK && status != Z_STREAM_END) {
      throw GZipError(stream.msg ? stream.msg : "The compressed data is cut short");
    }
    output.insert(output.end(), chunk.data(), stream.next_out);
    // Checked after each chunk, so the output passes the bound by at most 16 KiB before this
    // throws. Exactly maxBytes is still accepted.
    if (output.size() > maxBytes) throw GZipTooLargeError("The unpacked data is too large");
  }
  return output;
}

}  // namespace

Bytes GZipUtils::Compress(ByteSpan data) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZipWindowBits, DefaultMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  // Made only once the set-up has succeeded; it frees zlib's state even when Pump throws.
  const Closer closer(&stream, deflateEnd);
  return Pump(stream, data, deflate, Z_FINISH);
}

std::optional<Bytes> GZipUtils::DecompressFile(ByteSpan data, size_t maxBytes) {
  if (data.empty()) return std::nullopt;
  z_stream stream{};
  if (inflateInit2(&stream, GZipWindowBits) != Z_OK) throw std::bad_alloc();
  const Closer closer(&stream, inflateEnd);
  return Pump(stream, data, inflate, Z_NO_FLUSH, maxBytes);
}

}  // namespace plumbay
