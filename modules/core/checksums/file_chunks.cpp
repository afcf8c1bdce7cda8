#include "modules/core/checksums/file_chunks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/base/files.h"

namespace plumbay {
namespace {

constexpr size_t BufferSizeInBytes = 512 * 1024;

[[noreturn]] void ThrowReadError(const std::filesystem::path& path, int number = errno) {
  throw std::filesystem::filesystem_error("Could not read", path, {number, std::generic_category()});
}

class ReadOnlyFile {
 public:
  // A pipe or a device would hold the caller up, or never end; they count as no file at all. Opening does
  // not wait for a pipe's writer, nor follow a link in the game's folders.
  explicit ReadOnlyFile(const std::filesystem::path& path) : _number(OpenToRead(path)) {
    if (_number < 0) ThrowReadError(path);
    struct stat status;
    const int failure = fstat(_number, &status) != 0 ? errno : S_ISREG(status.st_mode) ? 0 : ENOENT;
    if (failure == 0) return;
    close(_number);
    ThrowReadError(path, failure);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  ~ReadOnlyFile() {
    if (_number >= 0) close(_number);
  }

  int Number() const { return _number; }

 private:
  int _number;
};

}  // namespace

void ForEachChunk(const std::filesystem::path& path, const std::function<void(ByteSpan)>& consume) {
  const ReadOnlyFile file(path);
  Bytes buffer(BufferSizeInBytes);
  while (true) {
    const ssize_t count = read(file.Number(), buffer.data(), buffer.size());
    if (count == 0) return;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) ThrowReadError(path);
    consume({buffer.data(), static_cast<size_t>(count)});
  }
}

}  // namespace plumbay
