#include "engine/base/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "engine/base/files.h"

namespace plumbay {

namespace fs = std::filesystem;

std::optional<MappedFile> MappedFile::Open(const fs::path& path) {
  const int file = OpenToRead(path);
  if (file < 0) return std::nullopt;
  struct stat status;
  void* start = MAP_FAILED;
  const bool regular = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
  const auto size = regular ? static_cast<std::size_t>(status.st_size) : 0;
  if (size > 0) start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
  close(file);  // The mapping holds the file.
  if (!regular || (size > 0 && start == MAP_FAILED)) return std::nullopt;
  if (size == 0) return MappedFile(nullptr, 0);
  // Readers such as a font's jump about its tables: without this, each first look at a page would bring in
  // its neighbours too.
  madvise(start, size, MADV_RANDOM);
  return MappedFile(start, size);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : _start(std::exchange(other._start, nullptr)), _size(std::exchange(other._size, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  std::swap(_start, other._start);
  std::swap(_size, other._size);
  return *this;
}

void MappedFile::ReleasePages() const {
  if (_start) madvise(_start, _size, MADV_DONTNEED);
}

MappedFile::~MappedFile() {
  if (_start) munmap(_start, _size);
}

ByteSpan ViewOf(const std::variant<Bytes, MappedFile>& file) {
  if (const auto* mapped = std::get_if<MappedFile>(&file)) return mapped->View();
  return std::get<Bytes>(file);
}

}  // namespace plumbay
