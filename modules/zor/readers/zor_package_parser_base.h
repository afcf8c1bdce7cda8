// A parser keeps a package open with its tables in memory, and reads a resource anew each time it is asked
// for. One thread uses it at a time. Until Initialize succeeds, and after Dispose, every resource is absent.
#pragma once

#include <string>

#include "modules/zor/hash_value.h"
#include "modules/zor/readers/package_reading.h"

namespace plumbay {

class ZorPackageParserBase {
 public:
  virtual ~ZorPackageParserBase() = default;

  bool Initialize(const std::filesystem::path& packageFile) {
    return Initialize(PackageStream::Open(packageFile));
  }
  bool Initialize(Bytes data) { return Initialize(PackageStream::Over(std::move(data))); }
  bool Initialize(std::unique_ptr<PackageStream> stream);
  void Dispose() { _stream.reset(); }

  bool ContainsHash(std::uint32_t hashName) const { return IsOpen() && GetResourceHeader(hashName); }

  // Nothing when the resource is absent or damaged.
  std::optional<Bytes> ResourceBytes(std::uint32_t hashName, Body whole = Body::Begun) const;
  std::optional<Bytes> ResourceBytes(std::string_view name) const {
    return ResourceBytes(HashValue::Hash(name));
  }
  std::optional<std::string> TryGetResourceString(std::uint32_t hashName) const;
  std::optional<std::string> TryGetResourceString(std::string_view name) const {
    return TryGetResourceString(HashValue::Hash(name));
  }

 protected:
  bool IsOpen() const { return _stream != nullptr; }

  // Each replaces what was kept before; false refuses the package.
  virtual bool HandleCategories(PackageStream& /*stream*/, const PackageLayout& /*layout*/) { return true; }
  virtual bool HandleResources(PackageStream& stream, const PackageLayout& layout) = 0;

  // Of several records with one hash, the first.
  virtual const ZORResourceHeader* GetResourceHeader(std::uint32_t hashName) const = 0;

  // Refuses a package without a message.
  virtual bool HasRoomForTables(const PackageLayout& layout, std::uint64_t length) const {
    return layout.HasResourcesWithin(length);
  }

 private:
  std::unique_ptr<PackageStream> _stream;
  PackageLayout _layout;
};

}  // namespace plumbay
