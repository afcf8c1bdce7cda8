#include "modules/core/checksums/file_chunks.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace plumbay {
namespace {

constexpr size_t BufferSizeInBytes = 512 * 1024;

[[noreturn]] void ThrowReadError(const std::filesystem::path& path) {
  const std::error_code error(errno, std::generic_category());
  throw std::filesystem::filesystem_error("Could not read", path, error);
}

}  // namespace

void ForEachChunk(const std::filesystem::path& path, const std::function<void(ByteSpan)>& consume) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
  if (!file) ThrowReadError(path);
  Bytes buffer(BufferSizeInBytes);
  while (const size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get())) {
    consume({buffer.data(), count});
  }
  if (std::ferror(file.get())) ThrowReadError(path);
}

}  // namespace plumbay
