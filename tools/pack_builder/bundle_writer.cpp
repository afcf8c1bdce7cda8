/*
 * Builds a zip in memory with libzip and returns its bytes. Entries are added in the map's order,
 * by name, so the order too is the same for the same files.
 */
#include "tools/pack_builder/bundle_writer.h"

#include <zip.h>

#include <stdexcept>

namespace plumbay {
namespace {

// 1 January 1980, the first date a zip entry can hold.
constexpr time_t EntryDate = 315532800;

}  // namespace

Bytes WriteBundle(const std::map<std::string, std::string>& files) {
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  // The archive takes over one reference to the source and zip_close drops it. This second one
  // keeps the finished bytes readable afterwards.
  zip_source_keep(memory);
  zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
  if (archive == nullptr) {
    zip_source_free(memory);
    throw std::runtime_error("Cannot start a bundle");
  }
  for (const auto& [name, content] : files) {
    // The zero leaves the data with the caller: libzip reads it at zip_close, so `files` must stay
    // unchanged until then.
    zip_source_t* entry = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), entry, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(entry);
      zip_discard(archive);
      zip_source_free(memory);
      throw std::runtime_error("Cannot add " + name + " to a bundle");
    }
    zip_file_set_mtime(archive, index, EntryDate, 0);
  }
  if (zip_close(archive) != 0) {
    zip_discard(archive);
    zip_source_free(memory);
    throw std::runtime_error("Cannot finish a bundle");
  }

  zip_stat_t status;
  zip_source_stat(memory, &status);
  Bytes bytes(status.size);
  zip_source_open(memory);
  zip_source_read(memory, bytes.data(), bytes.size());
  zip_source_close(memory);
  zip_source_free(memory);
  return bytes;
}

}  // namespace plumbay
