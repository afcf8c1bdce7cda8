/*
 * Takes a package in by reading its header and tables, and later reads bodies from the kept stream
 * by what those tables say.
 */
#include "modules/zor/readers/zor_package_parser_base.h"

namespace plumbay {

bool ZorPackageParserBase::Initialize(std::unique_ptr<PackageStream> stream) {
  Dispose();
  const std::optional<PackageLayout> layout = stream ? ReadPackageLayout(*stream) : std::nullopt;
  if (!layout || !HasRoomForTables(*layout, stream->Length())) return false;
  if (!HandleCategories(*stream, *layout) || !HandleResources(*stream, *layout)) return false;
  // Kept last, since the stream is what makes the tables count: after a failure above, tables
  // already replaced stay out of reach.
  _stream = std::move(stream);
  _layout = *layout;
  return true;
}

std::optional<Bytes> ZorPackageParserBase::ResourceBytes(std::uint32_t hashName, Body whole) const {
  // The tables outlive Dispose, so the stream is asked about first.
  const ZORResourceHeader* resource = IsOpen() ? GetResourceHeader(hashName) : nullptr;
  return resource ? ReadResourceBody(*_stream, _layout, *resource, whole) : std::nullopt;
}

std::optional<std::string> ZorPackageParserBase::TryGetResourceString(std::uint32_t hashName) const {
  const std::optional<Bytes> bytes = ResourceBytes(hashName);
  if (!bytes) return std::nullopt;
  return std::string(AsText(*bytes));
}

}  // namespace plumbay
