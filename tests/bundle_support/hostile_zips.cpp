#include "tests/bundle_support/hostile_zips.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "modules/zor/readers/package_reading.h"

namespace plumbay {
namespace {

constexpr uint32_t LocalSignature = 0x04034b50, CentralSignature = 0x02014b50, EndSignature = 0x06054b50,
                   LargeEndSignature = 0x06064b50, LargeLocatorSignature = 0x07064b50;
constexpr uint16_t Version = 20, LargeVersion = 45, Stored = 0, Deflated = 8;
constexpr uint16_t FullCount = 0xffff;
constexpr uint32_t FullSize = 0xffffffff;
// The size of the larger end record after its own first twelve bytes.
constexpr uint64_t LargeEndRest = 44;

template <class Number>
void Put(Bytes& out, Number value) {
  for (size_t i = 0; i < sizeof(Number); ++i) out.push_back(static_cast<uint8_t>(uint64_t{value} >> (8 * i)));
}

struct Entry {
  std::string Name;
  uint16_t Method = Stored;
  uint32_t Crc = 0;
  uint32_t PackedSize = 0;
  uint32_t Size = 0;
  uint32_t Offset = 0;
};

void PutHeaderFields(Bytes& out, const Entry& entry) {
  Put<uint16_t>(out, Version);
  Put<uint16_t>(out, 0);  // Flags.
  Put(out, entry.Method);
  Put<uint32_t>(out, 0);  // Time and date.
  Put(out, entry.Crc);
  Put(out, entry.PackedSize);
  Put(out, entry.Size);
  Put(out, static_cast<uint16_t>(entry.Name.size()));
  Put<uint16_t>(out, 0);  // Extra field.
}

void PutLocal(Bytes& out, const Entry& entry) {
  Put(out, LocalSignature);
  PutHeaderFields(out, entry);
  out.insert(out.end(), entry.Name.begin(), entry.Name.end());
}

// `head`, then `count` bytes of `fill`, deflated a megabyte at a time into the form that `windowBits` names.
Bytes Deflate(ByteSpan head, uint8_t fill, uint64_t count, int windowBits, uint32_t& crc) {
  const std::vector<uint8_t> filler(1 << 20, fill);
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("zlib cannot deflate");
  Bytes packed;
  std::vector<uint8_t> chunk(1 << 16);
  crc = crc32(0, head.data(), static_cast<uInt>(head.size()));
  stream.next_in = const_cast<Bytef*>(head.data());
  stream.avail_in = static_cast<uInt>(head.size());
  for (uint64_t left = count;;) {
    if (stream.avail_in == 0) {
      const auto piece = static_cast<uInt>(std::min<uint64_t>(left, filler.size()));
      left -= piece;
      crc = crc32(crc, filler.data(), piece);
      stream.next_in = const_cast<Bytef*>(filler.data());
      stream.avail_in = piece;
    }
    const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    int status = Z_OK;
    do {
      stream.next_out = chunk.data();
      stream.avail_out = static_cast<uInt>(chunk.size());
      status = deflate(&stream, flush);
      packed.insert(packed.end(), chunk.data(), stream.next_out);
    } while (stream.avail_out == 0);
    if (status == Z_STREAM_END) break;
  }
  deflateEnd(&stream);
  return packed;
}

// Negative window bits: raw deflate, as an archive holds it.
Bytes DeflatedZeros(uint64_t count, uint32_t& crc) { return Deflate({}, 0, count, -MAX_WBITS, crc); }

template <class Number>
void PutNumber(Bytes& out, Number number) {
  if constexpr (std::is_enum_v<Number>) {
    Put(out, static_cast<std::underlying_type_t<Number>>(number));
  } else {
    Put(out, number);
  }
}

void PutRecord(Bytes& out, auto record) {
  record.VisitFields([&](auto... field) { (PutNumber(out, field), ...); });
}

Bytes Archive(std::vector<Entry>& entries, const std::vector<Bytes>& data) {
  Bytes out;
  for (size_t i = 0; i < entries.size(); ++i) {
    entries[i].Offset = static_cast<uint32_t>(out.size());
    PutLocal(out, entries[i]);
    if (i < data.size()) out.insert(out.end(), data[i].begin(), data[i].end());
  }
  const uint64_t directoryStart = out.size();
  for (const Entry& entry : entries) {
    Put(out, CentralSignature);
    Put<uint16_t>(out, Version);  // Made by.
    PutHeaderFields(out, entry);
    Put<uint16_t>(out, 0);  // Comment.
    Put<uint16_t>(out, 0);  // Disk.
    Put<uint16_t>(out, 0);  // Internal attributes.
    Put<uint32_t>(out, 0);  // External attributes.
    Put(out, entry.Offset);
    out.insert(out.end(), entry.Name.begin(), entry.Name.end());
  }
  const uint64_t directorySize = out.size() - directoryStart, count = entries.size();
  const bool large = count >= FullCount;
  if (large) {
    const uint64_t largeEnd = out.size();
    Put(out, LargeEndSignature);
    Put(out, LargeEndRest);
    Put<uint16_t>(out, LargeVersion);
    Put<uint16_t>(out, LargeVersion);
    Put<uint32_t>(out, 0);
    Put<uint32_t>(out, 0);
    Put(out, count);
    Put(out, count);
    Put(out, directorySize);
    Put(out, directoryStart);
    Put(out, LargeLocatorSignature);
    Put<uint32_t>(out, 0);
    Put(out, largeEnd);
    Put<uint32_t>(out, 1);
  }
  Put(out, EndSignature);
  Put<uint16_t>(out, 0);
  Put<uint16_t>(out, 0);
  Put(out, large ? FullCount : static_cast<uint16_t>(count));
  Put(out, large ? FullCount : static_cast<uint16_t>(count));
  Put(out, large ? FullSize : static_cast<uint32_t>(directorySize));
  Put(out, large ? FullSize : static_cast<uint32_t>(directoryStart));
  Put<uint16_t>(out, 0);
  return out;
}

}  // namespace

Bytes ZipBomb(int files, uint64_t bytesEach) {
  std::vector<Entry> entries;
  std::vector<Bytes> data;
  for (int i = 0; i < files; ++i) {
    Entry& entry = entries.emplace_back(Entry{.Name = fmt::format("part{}.json", i), .Method = Deflated});
    data.push_back(DeflatedZeros(bytesEach, entry.Crc));
    entry.PackedSize = static_cast<uint32_t>(data.back().size());
    entry.Size = static_cast<uint32_t>(std::min<uint64_t>(bytesEach, FullSize));
  }
  return Archive(entries, data);
}

Bytes ZipOfEmptyFiles(int files) {
  std::vector<Entry> entries;
  entries.reserve(files);
  for (int i = 0; i < files; ++i) entries.push_back({.Name = fmt::format("{}.json", i)});
  return Archive(entries, {});
}

}  // namespace plumbay

namespace plumbay {

Bytes PackageBomb(ByteSpan package, uint64_t spaces, Declares declares) {
  const std::unique_ptr<PackageStream> stream = PackageStream::Over(Bytes(package.begin(), package.end()));
  const std::optional<PackageLayout> layout = ReadPackageLayout(*stream);
  const auto categories = layout ? ReadCategoryTable(*stream, *layout) : std::nullopt;
  auto resources = layout ? ReadResourceTable(*stream, *layout) : std::nullopt;
  if (!categories || !resources || resources->empty()) throw std::invalid_argument("not a package");
  Bytes data;
  for (std::size_t index = 0; index < resources->size(); ++index) {
    ZORResourceHeader& resource = (*resources)[index];
    const std::optional<Bytes> body = ReadResourceBody(*stream, *layout, resource);
    if (!body) throw std::invalid_argument("a resource of the package does not read");
    const uint64_t fill = index == 0 ? spaces : 0;
    uint32_t crc = 0;
    const Bytes packed = Deflate(*body, ' ', fill, MAX_WBITS + 16, crc);
    resource.Offset = static_cast<uint32_t>(data.size());
    resource.Length = static_cast<uint32_t>(body->size() + (declares == Declares::Honestly ? fill : 0));
    data.insert(data.end(), packed.begin(), packed.end());
  }
  ZORFileHeader header = layout->Header;
  header.DataType = ZORDataType::Compressed;
  Bytes out;
  PutRecord(out, header);
  for (const ZORCategoryHeader& category : *categories) PutRecord(out, category);
  for (const ZORResourceHeader& resource : *resources) PutRecord(out, resource);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

}  // namespace plumbay
