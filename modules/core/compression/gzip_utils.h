// The gzip format, in memory. Safe on any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine/base/files.h"

namespace plumbay {

// The data is not gzip, or is damaged or cut short.
class GZipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The data would unpack past the bound it was given.
class GZipTooLargeError : public GZipError {
 public:
  using GZipError::GZipError;
};

namespace GZipUtils {

Bytes Compress(ByteSpan data);
// Nothing for empty input. Throws GZipError, GZipTooLargeError once the output would pass `maxBytes`.
std::optional<Bytes> DecompressFile(ByteSpan data, size_t maxBytes = SIZE_MAX);
inline std::optional<Bytes> DecompressWeb(ByteSpan data, size_t maxBytes = SIZE_MAX) {
  return DecompressFile(data, maxBytes);
}

}  // namespace GZipUtils

class ICompressDataProvider {
 public:
  virtual ~ICompressDataProvider() = default;
  virtual Bytes Compress(ByteSpan data) const = 0;
  virtual std::optional<Bytes> Decompress(ByteSpan data) const = 0;
};

class GZipCompressDataProvider : public ICompressDataProvider {
 public:
  Bytes Compress(ByteSpan data) const override { return GZipUtils::Compress(data); }
  std::optional<Bytes> Decompress(ByteSpan data) const override { return GZipUtils::DecompressFile(data); }
};

}  // namespace plumbay
