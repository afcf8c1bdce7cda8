/*
 * Gives the bytes of a package from any offset, behind one interface for files and for memory. A
 * read names its own offset, so no position is shared between reads. Open checks the file before
 * it builds a stream, which then keeps its descriptor until it is destroyed.
 */
#include "modules/zor/readers/package_stream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/base/log.h"

namespace plumbay {
namespace {

class FileStream final : public PackageStream {
 public:
  FileStream(int number, std::uint64_t length) : _number(number), _length(length) {}
  // The object owns its descriptor: a copy would close the same number a second time.
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;
  ~FileStream() override { close(_number); }

  std::uint64_t Length() const override { return _length; }

  bool Read(std::uint64_t offset, std::span<std::uint8_t> buffer) override {
    // pread may give fewer bytes than asked, so the loop moves on by what came. A 0 means the file
    // ended before the buffer was full, and EINTR is tried again.
    while (!buffer.empty()) {
      const ssize_t count = pread(_number, buffer.data(), buffer.size(), static_cast<off_t>(offset));
      if (count == 0 || (count < 0 && errno != EINTR)) return false;
      if (count < 0) continue;
      buffer = buffer.subspan(count);
      offset += count;
    }
    return true;
  }

 private:
  int _number;
  std::uint64_t _length;
};

class MemoryStream final : public PackageStream {
 public:
  explicit MemoryStream(Bytes data) : _data(std::move(data)) {}

  std::uint64_t Length() const override { return _data.size(); }

  bool Read(std::uint64_t offset, std::span<std::uint8_t> buffer) override {
    // Checked first, so on false the buffer is untouched; a FileStream may have filled part of it.
    if (!Holds(offset, buffer.size())) return false;
    std::ranges::copy(ByteSpan(_data).subspan(offset, buffer.size()), buffer.begin());
    return true;
  }

 private:
  Bytes _data;
};

}  // namespace

std::unique_ptr<PackageStream> PackageStream::Open(const std::filesystem::path& file) {
  // Opened as every file of the game's folders is: a link there is not followed, nor a pipe waited on.
  const int number = OpenToRead(file);
  struct stat status;
  std::error_code error;
  if (number < 0 || fstat(number, &status) != 0) {
    // errno is taken at once, as the close and the log below may change it.
    error.assign(errno, std::generic_category());
  } else if (!S_ISREG(status.st_mode)) {
    error = std::make_error_code(std::errc::not_supported);
  } else {
    // The descriptor now belongs to the stream, and the return skips the close below.
    return std::make_unique<FileStream>(number, status.st_size);
  }
  if (number >= 0) close(number);
  Log::Error("[ZOR] Cannot open " + file.string() + ": " + error.message());
  return nullptr;
}

std::unique_ptr<PackageStream> PackageStream::Over(Bytes data) {
  return std::make_unique<MemoryStream>(std::move(data));
}

}  // namespace plumbay
