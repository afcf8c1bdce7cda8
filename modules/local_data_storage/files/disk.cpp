#include "modules/local_data_storage/files/disk.h"

namespace plumbay::local_storage {

Bytes Disk::Read(const Path& file) {
  std::optional<Bytes> bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error("Could not read " + file.string());
  return std::move(*bytes);
}

void Disk::Write(const Path& file, ByteSpan bytes) {
  if (const std::error_code error = ReplaceFile(file, bytes)) throw std::system_error(error, file.string());
}

void Disk::Delete(const Path& file) { std::filesystem::remove(file); }

}  // namespace plumbay::local_storage
