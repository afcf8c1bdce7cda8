// The reading that all parsers share. Packages are downloaded, so no count or length in one is believed
// before the bytes have been seen to exist.
#pragma once

#include <optional>
#include <vector>

#include "modules/zor/readers/package_stream.h"
#include "modules/zor/zor_format.h"

namespace plumbay {

struct PackageLayout {
  std::uint64_t ResourceTableOffset() const {
    return ZORFileHeader::Size + std::uint64_t{Header.CategoriesCount} * ZORCategoryHeader::Size;
  }
  std::uint64_t DataOffset() const {
    return ResourceTableOffset() + std::uint64_t{Header.ResourcesCount} * ZORResourceHeader::Size;
  }

  // Whether there are resources, and at least one byte after their table.
  bool HasResourcesWithin(std::uint64_t length) const {
    return Header.ResourcesCount > 0 && DataOffset() < length;
  }

  ZORFileHeader Header;
};

// Nothing unless the stream begins with a header of our format.
std::optional<PackageLayout> ReadPackageLayout(PackageStream& stream);

// Nothing, with the error logged, for a table that cannot be read whole.
std::optional<std::vector<ZORCategoryHeader>> ReadCategoryTable(PackageStream& stream,
                                                                const PackageLayout& layout);
std::optional<std::vector<ZORResourceHeader>> ReadResourceTable(PackageStream& stream,
                                                                const PackageLayout& layout);

// A compressed body is read as far as its record's length, which is all the reader needs of it
// (`Begun`); `Whole` also asks that it end there, as a pack that is checked before it is kept must: one whose
// stream goes on, to a gigabyte maybe, lies about its size.
enum class Body { Begun, Whole };

// Nothing for a body that is damaged or shorter than its record says, and, with the error logged and
// before anything is read, for one that declares more than a package's resource may hold.
std::optional<Bytes> ReadResourceBody(PackageStream& stream, const PackageLayout& layout,
                                      const ZORResourceHeader& resource, Body whole = Body::Begun);

}  // namespace plumbay
