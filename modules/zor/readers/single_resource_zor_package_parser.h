// Takes one resource out of a package and keeps nothing open.
#pragma once

#include <optional>
#include <string>

#include "modules/zor/readers/package_stream.h"

namespace plumbay {

class SingleResourceZorPackageParser {
 public:
  // True also when the package lacks the resource; false when the resource is there but damaged or empty.
  bool Initialize(PackageStream& stream, std::uint32_t resourceHash);
  bool Initialize(const std::filesystem::path& packageFile, std::uint32_t resourceHash);
  bool Initialize(const std::filesystem::path& packageFile, std::string_view resourceName);
  bool Initialize(Bytes data, std::string_view resourceName);

  const std::optional<Bytes>& TryGetResourceBytes() const { return _resourceData; }
  std::optional<std::string> TryGetResourceString() const;

 private:
  std::optional<Bytes> _resourceData;
};

}  // namespace plumbay
