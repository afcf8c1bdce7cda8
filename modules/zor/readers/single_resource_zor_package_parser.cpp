/*
 * Finds one resource by its hash and copies its body out, after which the stream can go. The
 * overloads hash a name or open a stream and lead to the first, which reads the header, the
 * resource table and the body in that order. The getters serve the result of the latest
 * Initialize.
 */
#include "modules/zor/readers/single_resource_zor_package_parser.h"

#include <algorithm>

#include "modules/zor/hash_value.h"
#include "modules/zor/readers/package_reading.h"

namespace plumbay {

bool SingleResourceZorPackageParser::Initialize(PackageStream& stream, std::uint32_t resourceHash) {
  _resourceData.reset();
  const std::optional<PackageLayout> layout = ReadPackageLayout(stream);
  if (!layout || !layout->HasResourcesWithin(stream.Length())) return false;
  const auto resources = ReadResourceTable(stream, *layout);
  if (!resources) return false;
  const auto found = std::ranges::find(*resources, resourceHash, &ZORResourceHeader::HashName);
  if (found == resources->end()) return true;
  // An empty resource leaves `_resourceData` unset, and so gives false below.
  if (found->Length > 0) _resourceData = ReadResourceBody(stream, *layout, *found);
  return _resourceData.has_value();
}

bool SingleResourceZorPackageParser::Initialize(const std::filesystem::path& packageFile,
                                                std::uint32_t resourceHash) {
  // Needed here too: if the file cannot be opened, the other overload is not reached, and the
  // former resource would remain.
  _resourceData.reset();
  const std::unique_ptr<PackageStream> stream = PackageStream::Open(packageFile);
  return stream && Initialize(*stream, resourceHash);
}

bool SingleResourceZorPackageParser::Initialize(const std::filesystem::path& packageFile,
                                                std::string_view resourceName) {
  return Initialize(packageFile, HashValue::Hash(resourceName));
}

bool SingleResourceZorPackageParser::Initialize(Bytes data, std::string_view resourceName) {
  // The temporary stream lives until the end of this statement, past the read.
  return Initialize(*PackageStream::Over(std::move(data)), HashValue::Hash(resourceName));
}

std::optional<std::string> SingleResourceZorPackageParser::TryGetResourceString() const {
  if (!_resourceData) return std::nullopt;
  return std::string(AsText(*_resourceData));
}

}  // namespace plumbay
