// A file read in place through the page cache.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <variant>

#include "engine/base/files.h"

namespace plumbay {

// A regular file mapped read-only in place of being read: only the pages that are looked at take memory, and
// they are the page cache's, given back under pressure. For files that stay as they are while mapped, such as
// the shipped ones: a file cut short under a mapping stops the program when its lost end is read.
class MappedFile {
 public:
  // Nothing unless it is a regular file that could be mapped; an empty file maps to no bytes.
  static std::optional<MappedFile> Open(const std::filesystem::path& path);
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  ~MappedFile();

  ByteSpan View() const { return {static_cast<const std::uint8_t*>(_start), _size}; }
  // Lets go of the pages looked at so far, for a reader that looks at the rest much later: the system brings
  // each in around the byte read, and they would stay. Reading them again finds them as they were.
  void ReleasePages() const;

 private:
  MappedFile(void* start, std::size_t size) : _start(start), _size(size) {}

  void* _start = nullptr;
  std::size_t _size = 0;
};

// The bytes of a file that a reader holds either read or mapped.
ByteSpan ViewOf(const std::variant<Bytes, MappedFile>& file);

}  // namespace plumbay
