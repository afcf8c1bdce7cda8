/*
 * Turns failures that the file helpers return as values into exceptions derived from
 * std::exception, each naming the file, so that IO can handle a failed read, write or deletion in
 * one kind of catch block.
 */
#include "modules/local_data_storage/files/disk.h"

namespace plumbay::local_storage {

Bytes Disk::Read(const Path& file) {
  DataFileRead read = ReadDataFile(file, "[storage]");
  if (!read.Content) {
    throw std::runtime_error("Could not read " + file.string() + (read.Odd.empty() ? "" : ": " + read.Odd));
  }
  return std::move(*read.Content);
}

void Disk::Write(const Path& file, ByteSpan bytes) {
  if (const std::error_code error = ReplaceFile(file, bytes)) throw std::system_error(error, file.string());
}

void Disk::Delete(const Path& file) {
  if (const std::error_code error = RemoveEntry(file)) throw std::system_error(error, file.string());
}

}  // namespace plumbay::local_storage
