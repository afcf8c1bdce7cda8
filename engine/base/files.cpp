#include "engine/base/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace plumbay {
namespace {

namespace fs = std::filesystem;

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(_number);
  }

  bool IsOpen() const { return _number >= 0; }
  int Number() const { return _number; }

 private:
  int _number;
};

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndFlush(const fs::path& path, ByteSpan bytes) {
  // A folder that cannot be made is the reason, not the missing folder that the open then finds.
  std::error_code folderError;
  fs::create_directories(path.parent_path(), folderError);
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.IsOpen()) return folderError ? folderError : LastError();
  while (!bytes.empty()) {
    const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes = bytes.subspan(written);
  }
  return fsync(file.Number()) == 0 ? std::error_code() : LastError();
}

// A new name is only safe once its folder has been flushed too.
void FlushFolderOf(const fs::path& path) {
  const Descriptor folder(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) fsync(folder.Number());
}

}  // namespace

std::optional<Bytes> ReadFile(const fs::path& path) {
  const Descriptor file(path, O_RDONLY | O_NONBLOCK);
  struct stat status;
  if (!file.IsOpen() || fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  Bytes bytes(status.st_size);
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t count = read(file.Number(), bytes.data() + filled, bytes.size() - filled);
    if (count == 0) break;
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) filled += count;
  }
  bytes.resize(filled);
  return bytes;
}

std::optional<std::string> ReadTextFile(const fs::path& path) {
  const std::optional<Bytes> bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  return std::string(AsText(*bytes));
}

std::error_code WriteFile(const fs::path& path, ByteSpan bytes) {
  const std::error_code error = WriteAndFlush(path, bytes);
  if (!error) FlushFolderOf(path);
  return error;
}

std::error_code ReplaceFile(const fs::path& path, ByteSpan bytes) {
  // One fixed name, so that what a crash leaves behind is reused. Writers of one path must take turns.
  const fs::path draft = path.parent_path() / fmt::format(".{}.new", path.filename().string());
  std::error_code error = WriteAndFlush(draft, bytes);
  if (!error) fs::rename(draft, path, error);
  if (error) {
    unlink(draft.c_str());
    return error;
  }
  FlushFolderOf(path);
  return {};
}

bool StaysInsideFolder(std::string_view relativePath) {
  if (relativePath.find('\0') != std::string_view::npos) return false;
  const fs::path path = fs::path(relativePath).lexically_normal();
  return !path.empty() && path.is_relative() && path != "." && *path.begin() != "..";
}

const fs::path& ShippedFolder() {
  static const fs::path folder =
      fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/plumbay";
  return folder;
}

}  // namespace plumbay
