#include "modules/zor/readers/package_stream.h"

#include <algorithm>
#include <fstream>

#include "engine/base/log.h"

namespace plumbay {
namespace {

class FileStream final : public PackageStream {
 public:
  FileStream(std::ifstream file, std::uint64_t length) : _file(std::move(file)), _length(length) {}

  std::uint64_t Length() const override { return _length; }

  bool Read(std::uint64_t offset, std::span<std::uint8_t> buffer) override {
    _file.clear();
    _file.seekg(static_cast<std::streamoff>(offset));
    return _file.read(reinterpret_cast<char*>(buffer.data()), std::ssize(buffer)).good();
  }

 private:
  std::ifstream _file;
  std::uint64_t _length;
};

class MemoryStream final : public PackageStream {
 public:
  explicit MemoryStream(Bytes data) : _data(std::move(data)) {}

  std::uint64_t Length() const override { return _data.size(); }

  bool Read(std::uint64_t offset, std::span<std::uint8_t> buffer) override {
    if (!Holds(offset, buffer.size())) return false;
    std::ranges::copy(ByteSpan(_data).subspan(offset, buffer.size()), buffer.begin());
    return true;
  }

 private:
  Bytes _data;
};

}  // namespace

std::unique_ptr<PackageStream> PackageStream::Open(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(file, error);
  if (!error) {
    std::ifstream stream(file, std::ios::binary);
    if (stream) return std::make_unique<FileStream>(std::move(stream), length);
    error.assign(errno, std::generic_category());
  }
  Log::Error("[ZOR] Cannot open " + file.string() + ": " + error.message());
  return nullptr;
}

std::unique_ptr<PackageStream> PackageStream::Over(Bytes data) {
  return std::make_unique<MemoryStream>(std::move(data));
}

}  // namespace plumbay
