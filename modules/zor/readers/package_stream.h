// The bytes of a package, in an open file or in memory.
#pragma once

#include <memory>

#include "engine/base/files.h"

namespace plumbay {

class PackageStream {
 public:
  // Null, with the error logged, when the file cannot be opened.
  static std::unique_ptr<PackageStream> Open(const std::filesystem::path& file);
  static std::unique_ptr<PackageStream> Over(Bytes data);

  virtual ~PackageStream() = default;

  virtual std::uint64_t Length() const = 0;
  bool Holds(std::uint64_t offset, std::uint64_t count) const {
    return offset <= Length() && count <= Length() - offset;
  }

  // False unless the whole buffer could be filled.
  virtual bool Read(std::uint64_t offset, std::span<std::uint8_t> buffer) = 0;
};

}  // namespace plumbay
