/*
 * Turns the bytes of a package into its header, its two tables and the bodies of its resources.
 * The header comes first, since its counts fix where the resource table and the data begin. Tables
 * are read in small batches, and a body is either copied as it stands or inflated up to its
 * declared length.
 */
#include "modules/zor/readers/package_reading.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <array>

#include "engine/base/byte_cursor.h"
#include "engine/base/log.h"
#include "engine/base/unpack_limits.h"

namespace plumbay {
namespace {

constexpr std::size_t MaxReadSize = 4096;
using Chunk = std::array<std::uint8_t, MaxReadSize>;

// The comma fold reads from left to right, so VisitFields must name the fields in the order they
// have in the package.
template <class Record>
Record ReadRecord(ByteCursor& in) {
  Record record;
  record.VisitFields([&]<class... Field>(Field&... field) { ((field = in.Read<Field>()), ...); });
  return record;
}

template <class Record>
std::optional<std::vector<Record>> ReadTable(PackageStream& stream, std::uint64_t offset, std::size_t count) {
  // Grows as batches arrive, so a huge count in a short package ends at a failed read instead of a
  // huge allocation.
  std::vector<Record> records;
  Chunk chunk;
  while (records.size() < count) {
    // A batch holds whole records. If Size were 12, 341 would fit in 4096 bytes, and 1000 records
    // would come as 341, 341 and 318. A record larger than the chunk would give batches of 0 and a
    // loop without end.
    const std::size_t batchCount = std::min(count - records.size(), MaxReadSize / Record::Size);
    const auto batch = std::span(chunk).first(batchCount * Record::Size);
    if (!stream.Read(offset + records.size() * Record::Size, batch)) {
      Log::Error("[ZOR] A table runs past the end of the package");
      return std::nullopt;
    }
    for (ByteCursor in(batch); !in.AtEnd();) records.push_back(ReadRecord<Record>(in));
  }
  return records;
}

std::optional<Bytes> ReadRaw(PackageStream& stream, std::uint64_t offset, std::size_t length) {
  // Asked before the allocation, so that a false length costs no memory.
  if (!stream.Holds(offset, length)) return std::nullopt;
  Bytes body(length);
  if (!stream.Read(offset, body)) return std::nullopt;
  return body;
}

// Decodes one gzip stream from the middle of a package, without knowing where it ends.
class Inflater {
 public:
  Inflater(PackageStream& source, std::uint64_t offset) : _source(source), _offset(offset) {
    constexpr int GzipOnly = 16;
    _status = inflateInit2(&_state, MAX_WBITS + GzipOnly);
  }
  // zlib's state points back to `_state`, and `next_in` points into `_input`, so a copy would not
  // work.
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;
  ~Inflater() { inflateEnd(&_state); }

  // Goes on a little past `length`, so that a body of exactly that length has its checksum tested. With
  // `Body::Whole`, the stream must end there too.
  std::optional<Bytes> Read(std::size_t length, Body whole) {
    // With a length of 4096, the first round may fill the body exactly, and `<=` allows another,
    // in which inflate can reach the checksum. With 5000, two full rounds give 8192 and the rest
    // is cut off. The body outgrows the length by at most one chunk.
    Bytes body;
    while (_status == Z_OK && body.size() <= length && FillInput()) AppendOutput(body);
    // Input that ends early gives Z_BUF_ERROR, so a short body is told by its size.
    if (_status == Z_DATA_ERROR || body.size() < length) return std::nullopt;
    if (whole == Body::Whole && (_status != Z_STREAM_END || body.size() != length)) return std::nullopt;
    body.resize(length);
    return body;
  }

 private:
  // At the end of the package there is nothing to add, and inflate says so once it has run dry.
  bool FillInput() {
    if (_state.avail_in > 0 || _offset >= _source.Length()) return true;
    const std::size_t count = std::min<std::uint64_t>(_input.size(), _source.Length() - _offset);
    if (!_source.Read(_offset, std::span(_input).first(count))) return false;
    _offset += count;
    _state.next_in = _input.data();
    _state.avail_in = static_cast<uInt>(count);
    return true;
  }

  void AppendOutput(Bytes& body) {
    Chunk output;
    _state.next_out = output.data();
    _state.avail_out = output.size();
    _status = inflate(&_state, Z_NO_FLUSH);
    body.insert(body.end(), output.begin(), output.end() - _state.avail_out);
  }

  PackageStream& _source;
  std::uint64_t _offset;
  Chunk _input{};
  z_stream _state{};
  int _status;
};

}  // namespace

std::optional<PackageLayout> ReadPackageLayout(PackageStream& stream) {
  std::array<std::uint8_t, ZORFileHeader::Size> bytes{};
  if (!stream.Read(0, bytes)) return std::nullopt;
  ByteCursor in(bytes);
  const auto header = ReadRecord<ZORFileHeader>(in);
  if (header.ResourceDefinition != ZorResourceDefinition || header.FormatVersion != ZorFormatVersion) {
    return std::nullopt;
  }
  return PackageLayout{header};
}

std::optional<std::vector<ZORCategoryHeader>> ReadCategoryTable(PackageStream& stream,
                                                                const PackageLayout& layout) {
  return ReadTable<ZORCategoryHeader>(stream, ZORFileHeader::Size, layout.Header.CategoriesCount);
}

std::optional<std::vector<ZORResourceHeader>> ReadResourceTable(PackageStream& stream,
                                                                const PackageLayout& layout) {
  return ReadTable<ZORResourceHeader>(stream, layout.ResourceTableOffset(), layout.Header.ResourcesCount);
}

std::optional<Bytes> ReadResourceBody(PackageStream& stream, const PackageLayout& layout,
                                      const ZORResourceHeader& resource, Body whole) {
  if (resource.Length > UnpackLimits::PackageResource) {
    Log::Error(
        fmt::format("[ZOR] A resource declares {} bytes, more than a package may hold", resource.Length));
    return std::nullopt;
  }
  // Offsets in the records count from the end of the resource table.
  const std::uint64_t offset = layout.DataOffset() + resource.Offset;
  // No bytes are wanted of an empty body that is merely begun, so nothing is inflated. With
  // `Whole`, even an empty one must prove to be a complete gzip stream.
  if (layout.Header.DataType != ZORDataType::Compressed || (resource.Length == 0 && whole == Body::Begun)) {
    return ReadRaw(stream, offset, resource.Length);
  }
  return Inflater(stream, offset).Read(resource.Length, whole);
}

}  // namespace plumbay
